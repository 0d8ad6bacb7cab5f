#include "campaign/tutorials/Tutorials.h"

#include "campaign/profile/Player.h"

namespace GameLogic
{

bool Tutorials::CanUnlockCharacterMenu(const Player& player) const
{
    return !CharacterMenuUnlocked && player.Campaign.TotalAttemptCount > 0;
}

bool Tutorials::CanUnlockItemUpgrading(const Player& player) const
{
    return !ItemUpgradingUnlocked && player.Campaign.TotalAttemptCount > 0;
}

} // namespace GameLogic
