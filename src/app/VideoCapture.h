#pragma once

#include "content/RuntimeDebugParameters.h"
#include "core/Prelude.h"

namespace App
{

class AppContext;

/// A second way into the game, for recording trailers: it boots without tutorials, and every stage is the fight that
/// its parameters describe.
class VideoCapture final : public Component
{
public:
    RuntimeDebugParameters Parameters;
    /// The one that it adds to its own object.
    Handle<App::AppContext> AppContext;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace App
