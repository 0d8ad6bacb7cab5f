#pragma once

#include "menus/frame/Menu.h"

namespace View
{

class MenuOverlay;
class TutorialHand;

/// A tutorial's prompt: over a dimmed screen that a tap closes, or over a clear one on which the player plays on.
/// It is the one kind that leaves input on while it opens and closes.
class TutorialMenu final : public Menu
{
public:
    struct InputParameters
    {
        std::string TutorialId{};
        bool IsModal = false;
        std::string Title{};
        std::string Prompt{};
        /// Without one there is no hand.
        Handle<RectTransform> TutorialHandTarget{};
        bool TutorialHandMoveAlongCircle = false;
        bool TutorialHandAlwaysPressed = false;
    };

    static constexpr float BgAnimationDuration = 0.25f;
    static constexpr float BgAlpha = 0.784f;
    static constexpr float CloseDuration = 0.04f;

    Handle<MenuOverlay> BackgroundOverlay;
    Handle<View::TutorialHand> TutorialHand;
    Handle<Engine::Text> Title;
    Handle<Engine::Text> Prompt;
    /// Shown only with the tutorial of that id.
    Handle<SceneObject> T002;

    MenuType GetMenuType() const override { return MenuType::TutorialMenu; }
    bool IsOverlayMenu() const override { return true; }
    bool DisableInputDuringTransition() const override { return false; }

    Routine PreShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine ShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine HideRoutine(bool instant) override;

    void OnBackgroundOverlayClicked() { CloseTopmost(); }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;

    bool m_isModal = false;
};

} // namespace View
