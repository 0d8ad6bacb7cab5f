/*
 * Exercises the stack of menus: how overlays, popups, tooltips, prompts and ads open, replace each
 * other and close, and what happens to input and the simulation's pause meanwhile. The fixture
 * boots to the main menu and writes down each change that is started, so a test can compare the
 * whole sequence as one string. A change takes several frames, and a plain request made during one
 * is dropped; tests therefore let the menus settle between steps unless the overlap is what they
 * examine.
 */
#include "campaign/ads/AdsSystem.h"
#include "core/layers/Binder.h"
#include "engine/canvas/Canvas.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "menus/frame/AdMenu.h"
#include "menus/frame/CeremonyMenu.h"
#include "menus/frame/InfoTooltip.h"
#include "menus/frame/TooltipMenu.h"
#include "menus/frame/TutorialMenu.h"
#include "support/WholeGameTest.h"
#include "ui/layer/EventBus.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace View
{
namespace
{

using Content = MenuContentType;
using Engine::Key;

// A tap here misses the popup and the tooltip, which the tests use to close them.
constexpr Vector2 EmptyCorner{5.0f, 5.0f};

/// Starts on the main menu.
class MenuFrameTest : public WholeGameTest
{
protected:
    MenuFrameTest()
    {
        Boot();
        // Added after the boot, so the opening of the main menu is not part of the record. Each
        // entry ends in a space, which the expected strings have to include.
        Binder::EventBus->OnMenuChangeStarted.Add(this,
                                                  [this](MenuType from, Content, MenuType to, Content) {
                                                      m_changes += fmt::format("{}>{} ", EnumName(from), EnumName(to));
                                                  });
    }

    void Open(MenuType type, Content content = Content::NONE, std::any parameter = {})
    {
        Menus().TransitionToMenu(type, content, std::move(parameter));
        // Without the wait, the next request could fall into this change and be skipped.
        Settle();
    }

    /// Something for a tooltip to point at, at that place on the screen.
    RectTransform& Target(Vector2 anchor)
    {
        Transform& screen = Menus().GetSharedMenuObject(MenuType::FullscreenMenu)->GetTransform();
        RectTransform& target = RectTransform::Of(Engine::CreateObject("Target", &screen));
        // Equal anchors pin the target to one point, given as a fraction of its parent, such as
        // 0.5 for the middle.
        target.SetAnchors(anchor, anchor);
        return target;
    }

    void OpenTooltip(RectTransform& target)
    {
        const InfoTooltip::InputParameters words{.Title = "Coins", .Text = "They buy upgrades."};
        // The words are nested: the outer parameters tell the menu where to point, the inner ones
        // go to the content it shows.
        Open(MenuType::TooltipMenu, Content::InfoTooltip,
             TooltipMenu::InputParameters{.CenterOnTm = &target, .MenuContentParams = words});
    }

    void OpenAd()
    {
        Open(MenuType::AdMenu, Content::NONE,
             AdMenu::InputParameters{"EnergyRefill", [this](bool rewarded) { m_adRewards.push_back(rewarded); }});
    }

    static MenuType Top() { return Menus().GetTopmostActiveMenuType(); }
    static std::int64_t Energy()
    {
        return GameLogic::LoadedPlayer().Resources.GetResourceAmount(GameLogic::ResourceType::Energy);
    }

    std::string m_changes;
    std::vector<bool> m_adRewards;
};

TEST_F(MenuFrameTest, AnOverlayStacksAndAMenuOfTheSameKindIsClosedFirst)
{
    Open(MenuType::PopupMenu, Content::EnergyPopupContent);
    Open(MenuType::PopupMenu, Content::EnergyPopupContent);
    // The second request first closes the open popup, returning to the main menu, and then opens
    // the new one, so only one popup is left on the stack.
    EXPECT_EQ(m_changes, "FullscreenMenu>PopupMenu PopupMenu>FullscreenMenu FullscreenMenu>PopupMenu ");
    EXPECT_EQ(Menus().GetActiveMenuStackSize(), 2);

    Tap(EmptyCorner);
    EXPECT_EQ(Menus().GetTopmostActiveMenuContentType(), Content::MainMenuContent);
    EXPECT_FALSE(Menus().GetSharedMenuObject(MenuType::PopupMenu)->RootCanvas().IsEnabled());
}

TEST_F(MenuFrameTest, DuringAChangeInputIsOffAndRequestsAreDroppedUnlessTheyWait)
{
    // Deliberately not settled, so the following calls meet a change in progress.
    Menus().TransitionToMenu(MenuType::PopupMenu, Content::EnergyPopupContent);
    EXPECT_FALSE(Binder::InputSystem->InputEnabled());
    EXPECT_FALSE(Menus().ReturnToPreviousMenu());
    EXPECT_THAT(m_logLines.back(), testing::HasSubstr("skipping new ReturnToPreviousMenu()"));

    // The waiting variant is kept until the popup has opened, and then puts its own menu on top.
    Menus().WaitAndTransitionToNewMenu(MenuType::MarketingScreen, Content::NONE);
    RunSeconds(0.5);
    EXPECT_EQ(Top(), MenuType::MarketingScreen);
    EXPECT_EQ(Menus().GetSecondTopmostMenu()->GetMenuType(), MenuType::PopupMenu);
    EXPECT_TRUE(Binder::InputSystem->InputEnabled());
}

TEST_F(MenuFrameTest, AReturnToAContentClosesAllAboveItButNeverTheLastMenu)
{
    // The main menu is at the bottom of the stack, while the pause menu is not open at all.
    // Looking for the latter closes everything above the last menu and stops there, so both give
    // the same result.
    for (const Content target : {Content::MainMenuContent, Content::PauseMenuContent})
    {
        Open(MenuType::PopupMenu, Content::EnergyPopupContent);
        Open(MenuType::MarketingScreen);
        EXPECT_TRUE(GameLogic::Binder::GameplaySystem->IsPaused);
        m_changes.clear();
        Menus().ReturnToPreviousMenu(target);
        Settle();
        // Both entries start from the marketing screen, the menu on top when the return was
        // requested, although the second step closes the popup.
        EXPECT_EQ(m_changes, "MarketingScreen>PopupMenu MarketingScreen>FullscreenMenu ");
        EXPECT_FALSE(GameLogic::Binder::GameplaySystem->IsPaused);
    }
}

TEST_F(MenuFrameTest, ClosingAllAtOnceRaisesNothingButStillCallsBack)
{
    bool hidden = false;
    Open(MenuType::CeremonyMenu, Content::EnergyPopupContent,
         CeremonyMenu::InputParameters{.HideCallback = [&] { hidden = true; }});
    Open(MenuType::TutorialMenu, Content::NONE, TutorialMenu::InputParameters{.IsModal = true});
    m_changes.clear();

    // Not followed by a settle: everything must be closed when the call returns, with the hide
    // callback already made and no change announced.
    Menus().InstantCloseAllMenus();
    EXPECT_TRUE(Menus().IsSettled());
    EXPECT_TRUE(hidden);
    EXPECT_EQ(m_changes, "");

    // Not modal, unlike the prompt above, so input stays on even while it is opening.
    Menus().TransitionToMenu(MenuType::TutorialMenu, Content::NONE, TutorialMenu::InputParameters{});
    EXPECT_TRUE(Binder::InputSystem->InputEnabled()) << "a prompt does not interrupt play";
}

TEST_F(MenuFrameTest, AMenuWithoutARaycasterOpensAndCloses)
{
    SceneObject& prompt = Menus().GetSharedMenuObject(MenuType::TutorialMenu)->Owner();
    // The prompt loses the component that takes pointer hits, and opening and closing must cope
    // with its absence.
    Engine::Destroy(prompt.RequireComponent<Engine::PointerRaycaster>());
    RunFrames();

    Open(MenuType::TutorialMenu, Content::NONE, TutorialMenu::InputParameters{});
    EXPECT_EQ(Top(), MenuType::TutorialMenu);
    Menus().ReturnToPreviousMenu();
    Settle();
    EXPECT_EQ(Top(), MenuType::FullscreenMenu);
}

TEST_F(MenuFrameTest, ATooltipStaysOnTheScreenAndPointsAtItsTarget)
{
    // The last two places are close to an edge, where a panel centered on the target would leave
    // the screen. The panel has to move inwards while the arrow stays on the target, for instance
    // at x = 0.95 * 1280 = 1216.
    for (const Vector2& place : {Vector2(0.5f, 0.3f), Vector2(0.95f, 0.5f), Vector2(0.06f, 0.95f)})
    {
        RectTransform& target = Target(place);
        OpenTooltip(target);
        const auto& tooltip = dynamic_cast<InfoTooltip&>(*Menus().GetTopmostActiveMenu()->ActiveContentObject());
        const Rect panel = Engine::ScreenRectOf(tooltip.RectTm());
        const Rect screen{0.0f, 0.0f, 1280.0f, 720.0f};
        EXPECT_TRUE(screen.Contains(panel.Min()) && screen.Contains(panel.Max()));
        EXPECT_NEAR(Engine::ScreenRectOf(*tooltip.ArrowRectTm).Center().x, place.x * screen.width, 0.5f);

        Tap(panel.Center());
        EXPECT_EQ(Menus().GetActiveMenuStackSize(), 2) << "it replaced the last one, and a tap on it keeps it";
    }
}

TEST_F(MenuFrameTest, WhateverClosesATooltipLeavesThePopupUnderItOpen)
{
    Open(MenuType::PopupMenu, Content::EnergyPopupContent);
    RectTransform& target = Target({0.5f, 0.5f});
    // The third way asks for a tooltip on the target already pointed at, which closes the open
    // one. In the test before, a new target each time made it a replacement instead.
    const std::function<void()> ways[] = {[&] { Stroke(Key::Escape); }, [&] { Tap(EmptyCorner); },
                                          [&] { OpenTooltip(target); }};
    for (const auto& close : ways)
    {
        OpenTooltip(target);
        ASSERT_EQ(Top(), MenuType::TooltipMenu);
        close();
        ASSERT_EQ(Top(), MenuType::PopupMenu);
    }
}

TEST_F(MenuFrameTest, BackOnTheMainMenuAsksWhetherToQuitAndBackAgainSaysNo)
{
    Stroke(Key::Escape);
    EXPECT_EQ(Top(), MenuType::TechMenu);
    Stroke(Key::Escape);
    EXPECT_EQ(Top(), MenuType::FullscreenMenu);
    EXPECT_FALSE(m_game->GetRuntime().IsQuitRequested());
    // The popup must give up its demand on the input layer when it closes, or it would outlast the
    // popup.
    EXPECT_EQ(Binder::InputSystem->GetInputRequirement(InputSystem::Layer::TechPopup),
              InputSystem::Requirement::Neutral);
}

TEST_F(MenuFrameTest, AWatchedAdPaysOnceAndAFailedOneNever)
{
    const std::int64_t before = Energy();
    OpenAd();
    // Long enough for the ad to run to its end and pay.
    RunSeconds(4.0);
    EXPECT_EQ(Energy(), before + 5);

    Engine::GetSystem<Engine::LocalAds>().FailNextShow({520, "No connection"});
    OpenAd();
    RunSeconds(0.5);
    TakeErrors();
    EXPECT_EQ(Energy(), before + 5);
    // The callback comes once for each ad, with false for the one that failed.
    EXPECT_EQ(m_adRewards, (std::vector{true, false}));
    EXPECT_EQ(Top(), MenuType::FullscreenMenu);
}

TEST_F(MenuFrameTest, AnAdThatReportsAfterItsMenuWasClosedChangesNothing)
{
    const std::int64_t before = Energy();
    OpenAd();
    // Closes the menu while the ad is still running. The wait that follows is as long as a paying
    // ad was given above, so a late report would arrive within it; the player is told false just
    // once and gets no energy.
    dynamic_cast<AdMenu&>(*Menus().GetTopmostActiveMenu()).OnCloseButtonClicked();
    RunSeconds(4.0);
    EXPECT_EQ(Top(), MenuType::FullscreenMenu);
    EXPECT_EQ(Energy(), before);
    EXPECT_EQ(m_adRewards, std::vector{false});
}

} // namespace
} // namespace View
