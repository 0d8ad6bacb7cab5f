#pragma once

#include "content/powerups/IActivePowerups.h"

#include <memory>
#include <string>
#include <vector>

namespace GameLogic
{

/// A condition for a powerup to be offered.
class IPowerupRequirement
{
public:
    virtual ~IPowerupRequirement() = default;
    virtual bool Test(const IActivePowerups& run) const = 0;
};

using PowerupRequirement = std::shared_ptr<const IPowerupRequirement>;

namespace PowerupRequirements
{

/// As a powerup's first requirement, this also makes it the next level of the one it names.
class HasRequirement final : public IPowerupRequirement
{
public:
    explicit HasRequirement(PowerupType powerup) : m_powerup(powerup) {}

    PowerupType Powerup() const { return m_powerup; }
    bool Test(const IActivePowerups& run) const override { return run.CountActivePowerups(m_powerup) > 0; }

private:
    PowerupType m_powerup;
};

PowerupRequirement Has(PowerupType powerup);
PowerupRequirement HasNot(PowerupType powerup);
PowerupRequirement HasAny(std::vector<PowerupType> powerups);
PowerupRequirement HasAll(std::vector<PowerupType> powerups);

/// Passes when the profile owns that hero, whatever the run holds.
PowerupRequirement HasCharacter(std::string id);

} // namespace PowerupRequirements

} // namespace GameLogic
