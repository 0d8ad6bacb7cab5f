/*
 * Pauses the game, fades to black and asks the ads system for a video, then waits for one of its
 * callbacks or the close button. These all leave through ReturnToPreviousMenu. HideRoutine then
 * resumes the game, fades out and settles the result from m_videoClosedEventReceived, which
 * PreShowRoutine has reset.
 */
#include "menus/frame/AdMenu.h"

#include "campaign/ads/AdsSystem.h"
#include "campaign/ads/CmdGainAdReward.h"
#include "content/ConfigUi.h"
#include "core/layers/Binder.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/text/Text.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "menus/frame/MenuSystem.h"
#include "menus/rewards/ResourceHud.h"
#include "ui/animation/CanvasGroupAlphaFading.h"
#include "ui/layer/Binder.h"

namespace View
{

REGISTER_COMPONENT(AdMenu);

void AdMenu::Describe(Fields& fields)
{
    fields("InputBlockerRoot", InputBlockerRoot);
    fields("Canvas", Canvas);
    fields("LoadingText", LoadingText);
    fields("CloseButton", CloseButton);
    fields.Handler("OnCloseButtonClicked", &AdMenu::OnCloseButtonClicked);
}

void AdMenu::OnAwake()
{
    Canvas->SetTransparent(true);
}

Routine AdMenu::PreShowRoutine(MenuContentType, std::any parameter)
{
    m_ip = std::any_cast<InputParameters>(parameter);
    m_videoClosedEventReceived = false;
    m_menuOpenTime = Engine::Time::UnscaledNow();
    CloseButton->SetActive(false);
    LoadingText->SetText("");
    InputBlockerRoot->SetActive(true);
    co_return;
}

Routine AdMenu::ShowRoutine(MenuContentType, std::any)
{
    GameLogic::Binder::GameplaySystem->IsPaused = true;
    Canvas->SetTransparent(true);
    // The video is requested only after this fade, so that it starts over a black screen.
    co_yield Canvas->AnimateToBlack(Config::ConfigUi::MenuTransitionDurationIn);

    // A failed ad closes the menu with the flag still false, so nothing is paid and the callback
    // hears false.
    const auto failed = [close = WhileThisShowingLasts(&AdMenu::OnCloseButtonClicked)](const Engine::AdShowError&)
    { close(); };
    App::Binder::AdsSystem->TryPlayAd(m_ip.AdPlacementId, WhileThisShowingLasts(&AdMenu::OnRewardedVideoAdOpened),
                                      WhileThisShowingLasts(&AdMenu::OnRewardedVideoAdClosed), failed);
}

Routine AdMenu::HideRoutine(bool instant)
{
    // Counted up before the fade, so a callback that comes in while the menu is closing can no
    // longer change the result or close another menu.
    ++m_showing;
    InputBlockerRoot->SetActive(false);
    GameLogic::Binder::GameplaySystem->IsPaused = false;
    Canvas->AnimateToTransparent(instant ? 0.0f : Config::ConfigUi::MenuTransitionDurationOut);
    while (Canvas->IsAnimating())
        co_yield NextFrame{};

    // Paid before the callback, so its receiver runs after the reward command.
    if (m_videoClosedEventReceived)
        PayReward();
    Notify(m_ip.CloseCallback, m_videoClosedEventReceived);
}

void AdMenu::OnUpdate(float)
{
    constexpr float GraceSeconds = 0.5f;
    // Unscaled time keeps the wait independent of the time scale. With a minimum of 5 seconds, the
    // button would appear after 5.5.
    if (Engine::Time::UnscaledNow() > m_menuOpenTime + App::AdsSystem::MinimumAdDisplayTimeSeconds + GraceSeconds)
        CloseButton->SetActive(true);
}

void AdMenu::OnCloseButtonClicked()
{
    CloseButton->SetActive(false);
    Binder::MenuSystem->ReturnToPreviousMenu();
}

std::function<void()> AdMenu::WhileThisShowingLasts(void (AdMenu::*handler)())
{
    // The number is captured by value: a handler wrapped in showing 3 does nothing once the count
    // is 4.
    return [menu = Handle<AdMenu>(this), showing = m_showing, handler]
    {
        if (menu && menu->m_showing == showing)
            std::invoke(handler, *menu);
    };
}

void AdMenu::OnRewardedVideoAdOpened()
{
    if (Engine::Runtime::Get().IsEditor())
        LoadingText->SetText("<Ad playing>");
}

void AdMenu::OnRewardedVideoAdClosed()
{
    // Set before closing, because HideRoutine reads it.
    m_videoClosedEventReceived = true;
    OnCloseButtonClicked();
}

void AdMenu::PayReward() const
{
    const std::optional<GameLogic::Reward> reward = GameLogic::CmdGainAdReward::Execute(m_ip.AdPlacementId);
    if (reward)
        Binder::ResourceHud->FlyToHudReward(*reward, Vector2(Engine::Screen::Size()) / 2.0f);
}

} // namespace View
