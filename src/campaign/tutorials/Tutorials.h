#pragma once

#include "core/containers/OrderedSet.h"

#include <string>
#include <string_view>

namespace GameLogic
{

struct Player;

/// What the player has been taught, and the features that have opened up.
struct Tutorials
{
    App::OrderedSet<std::string> CompletedTutorials;
    bool CharacterMenuUnlocked = false;
    bool ItemUpgradingUnlocked = false;

    bool HasCompletedTutorial(std::string_view id) const { return CompletedTutorials.Contains(id); }
    /// The last of the lessons at the start of the first stage.
    bool HasCompletedTraining() const;

    // Still locked, and the player has entered a stage.
    bool CanUnlockCharacterMenu(const Player& player) const;
    bool CanUnlockItemUpgrading(const Player& player) const;

    void Members(auto&& member)
    {
        member("CompletedTutorials", CompletedTutorials);
        member("CharacterMenuUnlocked", CharacterMenuUnlocked);
        member("ItemUpgradingUnlocked", ItemUpgradingUnlocked);
    }
};

} // namespace GameLogic
