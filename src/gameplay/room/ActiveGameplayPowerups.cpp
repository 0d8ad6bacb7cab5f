/*
 * Keeps the tally of powerups picked and derives their strength from it. Activation raises the
 * count, applies any instant effect to the main hero and then raises the event; modifiers are
 * looked up by count at each query, so nothing needs refreshing.
 */
#include "content/powerups/ConfigPowerups.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

using Config::ConfigPowerups::GetPowerupTemplate;

void ActiveGameplay::ActivatePowerup(PowerupType type, bool free)
{
    // Counted first, so that modifier queries made during the instant effect already include this
    // pick.
    ++(*ActivePowerups)[type];
    if (!free)
        UnclaimedPowerups = std::max(UnclaimedPowerups - 1, 0);
    ApplyImmediateEffect(type);
    Binder::EventBus->PowerupActivated(type);
}

void ActiveGameplay::ApplyImmediateEffect(PowerupType type)
{
    using enum PowerupType;
    const PowerupTemplate& powerup = GetPowerupTemplate(type);
    // Switching on the root lets upgraded versions share a case, while the numbers come from the
    // version picked.
    switch (powerup.GetRootPowerup().Type)
    {
    // So that the very next shot shows it off.
    case Buckshot1: MainHero->ShotCounterBuckshot = powerup.Interval - 1; break;
    case Multishot1: MainHero->ShotCounterMultishot = powerup.Interval - 1; break;
    case DashPlus1: MainHero->ResetSkill(SkillType::Dash); break;
    case HealthBoost:
    {
        const std::int64_t maxHp = MainHero->GetMaxHp();
        // Multiplies before the integer division: 20 percent of 1000 heals 200, so 900 is capped
        // at 1000.
        MainHero->CurrentHp = std::min(MainHero->CurrentHp + maxHp * powerup.ModifierIncreasePerPickup / 100, maxHp);
        break;
    }
    default: break;
    }
}

int ActiveGameplay::CountActivePowerups(PowerupType type) const
{
    return type == PowerupType::NONE ? ActivePowerups->Total() : (*ActivePowerups)[type];
}

int ActiveGameplay::GetPowerupModifier(PowerupType type) const
{
    const int picks = CountActivePowerups(type);
    return picks == 0 ? 0 : GetPowerupTemplate(type).GetModifier(picks);
}

int ActiveGameplay::GetPowerupModifier2(PowerupType type) const
{
    const int picks = CountActivePowerups(type);
    return picks == 0 ? 0 : GetPowerupTemplate(type).GetModifier2(picks);
}

} // namespace GameLogic
