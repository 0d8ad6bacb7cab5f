#pragma once

#include "content/powerups/PowerupType.h"

namespace GameLogic
{

/// The picks of a run, which is all that requirements, descriptions and star counts need to know of it.
class IActivePowerups
{
public:
    /// How often the powerup has been picked; for NONE, all picks together.
    virtual int CountActivePowerups(PowerupType type) const = 0;

protected:
    ~IActivePowerups() = default;
};

} // namespace GameLogic
