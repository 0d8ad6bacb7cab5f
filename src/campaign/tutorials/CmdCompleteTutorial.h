#pragma once

#include <span>
#include <string_view>

namespace GameLogic
{
struct Player;
}

namespace GameLogic::CmdCompleteTutorial
{

/// Marks a tutorial complete and tells analytics; the second time it does nothing.
void Execute(Player& player, std::string_view tutorialId);

void TryMarkTutorialCompleted(Player& player, std::string_view tutorialId, bool tracking);
void TryMarkTutorialsCompleted(Player& player, std::span<const std::string_view> tutorialIds, bool tracking);
void Track(std::string_view tutorialId);

// For the development switches: these leave the profile as if those tutorials had been played.
void TrySkipGameplayTutorials(Player& player);
void TrySkipAllTutorials(Player& player);

} // namespace GameLogic::CmdCompleteTutorial
