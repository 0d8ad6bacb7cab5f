#pragma once

#include "core/data/Guid.h"

#include <optional>

namespace App
{

class Splash;

/// What the lower floors may ask of the application context.
class IAppContext
{
public:
    /// Tears every layer down and boots again.
    virtual void HardReset() = 0;

    /// False while there is nothing worth saving: before a profile is loaded, and during a hard reset.
    virtual bool SystemsShouldReactToApplicationPause() const = 0;

    /// Nothing until a profile is loaded.
    virtual std::optional<Guid> PlayerId() const = 0;

    /// Null only when its template could not be loaded.
    virtual Splash* GetSplash() const = 0;

protected:
    ~IAppContext() = default;
};

} // namespace App
