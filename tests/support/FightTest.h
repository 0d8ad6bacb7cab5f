/*
 * Boots the whole game, starts a run and taps through the first powerup choice, so that each test
 * begins when the room reaches the Action state. The helpers wait by running the game until a
 * condition holds, and find menus through whichever content is topmost at that moment. The
 * accessors at the end reach into the running simulation and its HUD.
 */
#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/hud/GameplayHud.h"
#include "menus/powerups/PowerupChoiceCell.h"
#include "menus/powerups/PowerupSelectionCeremony.h"
#include "presentation/flow/StartGameplayTransition.h"
#include "support/WholeGameTest.h"

/// The real game in the first round of a run, with Barrage chosen and a hero who cannot be hurt.
class FightTest : public WholeGameTest
{
protected:
    void SetUp() override
    {
        Boot();
        // Set before the run is queued, so the hero is already immune when the fight begins.
        Config::ConfigApp::CheatHeroDamageImmunity = true;
        View::StartGameplayTransition::EnqueueNewRun(1, 1);
        Tap(AwaitCards().front()->Owner());
        RunUntil([] { return Room().GameplayState == GameLogic::GameplayState::Action; });
    }

    /// Those of the powerup choice, once they can be tapped.
    std::vector<View::PowerupChoiceCell*> AwaitCards()
    {
        AwaitContent(View::MenuContentType::PowerupSelectionCeremony);
        const SceneObject& choice = TopContent();
        // The ceremony can be topmost before its cards accept a tap, so this waits for the button
        // of the first card, which stands for the others.
        RunUntil([&] { return choice.GetComponentInChildren<View::PowerupChoiceCell>()->Button->IsInteractable(); });
        return choice.GetComponentsInChildren<View::PowerupChoiceCell>();
    }

    void AwaitContent(View::MenuContentType type)
    {
        RunUntil([=] { return Menus().GetTopmostActiveMenuContentType() == type; });
    }

    // Looked up afresh on each call, so the result may be another object after a tap has changed
    // the menu.
    static SceneObject& TopContent()
    {
        return View::Binder::MenuContentResources->GetSharedResource(Menus().GetTopmostActiveMenuContentType());
    }

    /// The texts that can be read on and below the object.
    static std::vector<std::string> TextsOf(const SceneObject& root)
    {
        std::vector<std::string> texts;
        for (const Engine::Text* text : root.GetComponentsInChildren<Engine::Text>())
        {
            // A text can sit on an active object and still be disabled itself, so both are asked
            // about.
            if (text->IsActiveAndEnabled())
                texts.push_back(text->GetText());
        }
        return texts;
    }

    /// Taps the text on the topmost menu.
    void TapLabel(std::string_view label)
    {
        const auto texts = TopContent().GetComponentsInChildren<Engine::Text>();
        // The whole text must match, not a part of it, and the first match wins if several are
        // equal.
        const auto found = std::ranges::find(texts, label, &Engine::Text::GetText);
        if (found == texts.end())
            throw std::invalid_argument("The topmost menu does not say " + std::string(label));
        Tap((*found)->Owner());
    }

    // Needs a running gameplay, since the result is dereferenced without a check. The same goes
    // for Hero, which passes through here.
    static GameLogic::ActiveGameplay& Room() { return *GameLogic::FindActiveGameplay(); }
    static GameLogic::Character& Hero() { return *Room().MainHero; }
    static GameLogic::GameplaySystem& Simulation() { return *GameLogic::Binder::GameplaySystem; }
    static View::GameplayHud& Hud() { return *View::Binder::GameplayHud; }
};
