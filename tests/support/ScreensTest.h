/*
 * Reaches menu screens by their content type and taps their objects by name, on top of the whole
 * booted game. The accessors look up the live content and the loaded player at each call, so they
 * need a booted game and follow a change of screen or profile.
 */
#pragma once

#include "engine/canvas/text/Text.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/screens/CharacterMenuContent.h"
#include "menus/screens/CustomButton.h"
#include "menus/screens/ItemPopupContent.h"
#include "menus/screens/MainMenuContent.h"
#include "support/WholeGameTest.h"
#include "ui/widgets/IconWithText.h"
#include "ui/widgets/RewardCell.h"

/// The whole game, with short ways to the screens between stages.
class ScreensTest : public WholeGameTest
{
protected:
    using ContentType = View::MenuContentType;
    using ResourceType = GameLogic::ResourceType;

    // The caller has to name the class that belongs to the type; the named accessors below keep
    // such pairs together.
    template <typename Content = View::MenuContent>
    static Content& ContentOf(ContentType type)
    {
        return View::Binder::MenuContentResources->GetContent<Content>(type);
    }

    static auto& MainMenu() { return ContentOf<View::MainMenuContent>(ContentType::MainMenuContent); }
    static auto& HeroMenu() { return ContentOf<View::CharacterMenuContent>(ContentType::CharacterMenuContent); }
    static auto& ItemPopup() { return ContentOf<View::ItemPopupContent>(ContentType::ItemPopupContent); }
    static ContentType OnTop() { return Menus().GetTopmostActiveMenuContentType(); }

    static GameLogic::Player& Player() { return GameLogic::LoadedPlayer(); }
    static std::int64_t Held(ResourceType type) { return Player().Resources.GetResourceAmount(type); }
    static void Hold(ResourceType type, std::int64_t amount) { Player().Resources.ResourceAmounts.Set(type, amount); }
    // The first item of the active character, by reference into its list. The list must not be
    // empty, and a change to it may leave the reference dangling.
    static const auto& Weapon() { return Player().Characters.ActiveCharacter().Items.Instances.front(); }

    /// Taps the object of that name in the topmost content.
    void TapNamed(std::string_view name) { Tap(ContentOf(OnTop()).GetTransform().FindDescendant(name)->Owner()); }

    /// As on the way back from a run.
    void ReopenMainMenu()
    {
        Menus().InstantCloseAllMenusAndTransitionToNewMenu(View::MenuType::FullscreenMenu,
                                                           ContentType::MainMenuContent);
        // Settle runs no frame when nothing is in transition, so this one makes sure that the
        // reopened menu has had at least one.
        RunFrames();
        Settle();
    }
};
