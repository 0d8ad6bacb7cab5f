/*
 * Works out from the saved record what has been learned and what may be unlocked.
 */
#include "campaign/tutorials/Tutorials.h"

#include "campaign/profile/Player.h"
#include "content/economy/ConfigTutorials.h"

namespace GameLogic
{

bool Tutorials::HasCompletedTraining() const
{
    // Only the last id is checked, so the list's order matters and it must not be empty.
    return HasCompletedTutorial(Config::ConfigTutorials::GameplayTutorials.back());
}

bool Tutorials::CanUnlockCharacterMenu(const Player& player) const
{
    return !CharacterMenuUnlocked && player.Campaign.TotalAttemptCount > 0;
}

bool Tutorials::CanUnlockItemUpgrading(const Player& player) const
{
    return !ItemUpgradingUnlocked && player.Campaign.TotalAttemptCount > 0;
}

} // namespace GameLogic
