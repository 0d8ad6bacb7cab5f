/*
 * Takes the running game into a fight and back to the main menu by queueing transitions, and plays
 * the fight itself by cheating. The helpers work through the global binders, so the base class
 * must have booted the game first. Room() dereferences the active gameplay unchecked, and so may
 * be used only between EnterFight and ReturnToMainMenu.
 */
#pragma once

#include "gameplay/layer/Binder.h"
#include "gameplay/room/ActiveGameplay.h"
#include "presentation/flow/CheatConsole.h"
#include "presentation/flow/EndGameplayTransition.h"
#include "presentation/flow/StartGameplayTransition.h"
#include "support/WholeGameTest.h"

namespace View
{

/// The whole game, with short cuts into a fight and out of it.
class GameFlowTest : public WholeGameTest
{
protected:
    static GameLogic::ActiveGameplay& Room() { return *GameLogic::Binder::GameState->ActiveGameplay; }
    static MenuContentType Top() { return Menus().GetTopmostActiveMenuContentType(); }
    static std::int64_t Amount(GameLogic::ResourceType type)
    {
        return GameLogic::LoadedPlayer().Resources.GetResourceAmount(type);
    }

    /// Past the first round there is no starter powerup to choose.
    void EnterFight(int episode, int round)
    {
        Binder::TransitionSystem->EnqueueTransition(
            StartGameplayTransition::Id,
            StartGameplayTransition::ExecuteRoutine({.Episode = episode, .Round = round}, false, true));
        Settle();
        // Settling comes first because the condition reads Room(), which needs the transition to
        // have made the room.
        RunUntil([] { return Room().GameplayState == GameLogic::GameplayState::Action; });
    }

    void ReturnToMainMenu()
    {
        Binder::TransitionSystem->EnqueueTransition(EndGameplayTransition::Id,
                                                    EndGameplayTransition::ExecuteRoutine(true));
        Settle();
    }

    /// Kills whatever comes, fetches every drop and forgoes the powerups.
    void CheatUntil(const std::function<bool()>& done)
    {
        // RunUntil asks its condition before each frame, so the cheats are repeated for each
        // frame, and done() sees the state they leave. The limit of one minute of game time holds
        // here too.
        RunUntil(
            [&]
            {
                Room().KillAllEnemies();
                Room().UnclaimedPowerups = 0;
                if (Top() == MenuContentType::PowerupSelectionCeremony)
                    Menus().EditorReturnToPreviousMenu();
                for (GameLogic::Collectible* drop : Room().Collectibles)
                    drop->TryActivate(*Room().MainHero);
                return done();
            });
    }

    void TypeIntoConsole(std::string_view line)
    {
        Stroke(Engine::Key::Backslash);
        // Sends one backspace for each character of the last command, so that a recalled command
        // does not run into the new line: five after a command of five characters.
        Engine::Input::InjectText(std::string(Binder::CheatConsole->LastConsoleCommand().size(), '\b'));
        Engine::Input::InjectText(line);
        Stroke(Engine::Key::Digit1);
        // A failed assertion returns from this helper alone, so Return is then not struck, while
        // the calling test goes on.
        ASSERT_TRUE(Binder::CheatConsole->IsVisible()) << "a 1 in the line must not close it";
        Stroke(Engine::Key::Return);
    }
};

} // namespace View
