/*
 * Makes the conditions that a powerup can require of a run. Has returns a class of its own, from
 * which the required powerup can be read back; the other factories here wrap a lambda. Nothing is
 * counted until Test receives a run.
 */
#include "content/powerups/PowerupRequirements.h"

#include <algorithm>
#include <functional>

namespace GameLogic::PowerupRequirements
{

namespace
{

class PredicateRequirement final : public IPowerupRequirement
{
public:
    using Predicate = std::function<bool(const IActivePowerups&)>;

    explicit PredicateRequirement(Predicate predicate) : m_predicate(std::move(predicate)) {}
    bool Test(const IActivePowerups& run) const override { return m_predicate(run); }

private:
    Predicate m_predicate;
};

PowerupRequirement Require(PredicateRequirement::Predicate predicate)
{
    return std::make_shared<PredicateRequirement>(std::move(predicate));
}

// The result refers to the run, so it must not outlive it; the callers below use it within a
// single Test.
auto IsHeldBy(const IActivePowerups& run)
{
    return [&run](PowerupType powerup) { return run.CountActivePowerups(powerup) > 0; };
}

} // namespace

PowerupRequirement Has(PowerupType powerup)
{
    return std::make_shared<HasRequirement>(powerup);
}

PowerupRequirement HasNot(PowerupType powerup)
{
    return Require([powerup](const IActivePowerups& run) { return run.CountActivePowerups(powerup) == 0; });
}

// With an empty list this never passes.
PowerupRequirement HasAny(std::vector<PowerupType> powerups)
{
    return Require([powerups](const IActivePowerups& run) { return std::ranges::any_of(powerups, IsHeldBy(run)); });
}

// With an empty list this passes for every run.
PowerupRequirement HasAll(std::vector<PowerupType> powerups)
{
    return Require([powerups](const IActivePowerups& run) { return std::ranges::all_of(powerups, IsHeldBy(run)); });
}

} // namespace GameLogic::PowerupRequirements
