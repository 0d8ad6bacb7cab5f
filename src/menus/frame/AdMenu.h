#pragma once

#include "menus/frame/Menu.h"

namespace View
{

class CanvasGroupAlphaFading;

/// Covers the paused game while a rewarded video plays, and pays the reward as it closes.
class AdMenu final : public Menu
{
public:
    struct InputParameters
    {
        std::string AdPlacementId{};
        /// Told at the very end whether the reward was earned.
        std::function<void(bool)> CloseCallback{};
    };

    Handle<SceneObject> InputBlockerRoot;
    Handle<CanvasGroupAlphaFading> Canvas;
    Handle<Engine::Text> LoadingText;
    /// The way out of a video that never ends.
    Handle<SceneObject> CloseButton;

    MenuType GetMenuType() const override { return MenuType::AdMenu; }
    bool IsOverlayMenu() const override { return true; }

    Routine PreShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine ShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine HideRoutine(bool instant) override;

    void OnCloseButtonClicked();

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnUpdate(float dt) override;

    /// Wraps a handler so that it hears nothing once this showing is over.
    std::function<void()> WhileThisShowingLasts(void (AdMenu::*handler)());
    void OnRewardedVideoAdOpened();
    void OnRewardedVideoAdClosed();
    void PayReward() const;

    InputParameters m_ip;
    /// Counts up as each showing ends.
    int m_showing = 0;
    float m_menuOpenTime = 0.0f;
    bool m_videoClosedEventReceived = false;
};

} // namespace View
