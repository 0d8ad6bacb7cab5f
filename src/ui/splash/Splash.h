#pragma once

#include "ui/Prelude.h"
#include "ui/layer/RootMenu.h"

namespace View
{
class AnimatedProgressBar;
class CanvasGroupAlphaFading;
} // namespace View

namespace App
{

/// Covers the game while it boots: a progress bar, the version and, until they are accepted, the terms.
/// It is the one thing that outlives a hard reset.
class Splash final : public View::RootMenu
{
public:
    static constexpr std::string_view TemplatePath = "Prefabs/Ui/Splash";

    Handle<View::CanvasGroupAlphaFading> CanvasGroup;
    Handle<View::AnimatedProgressBar> ProgressBar;
    Handle<SceneObject> TosPanel;
    Handle<Engine::Text> BuildInfo;
    /// Shown only in the development flavour.
    Handle<SceneObject> ResetButton;

    bool IsVisible() const { return Owner().IsActiveSelf(); }
    bool IsAnimating() const { return m_animationRoutine.IsRunning(); }

    /// At once, without the terms. Showing it empties the bar.
    void SetVisible(bool visible);
    /// From 0 to 1.
    void UpdateProgressBar(float interval);

    RoutineHandle AnimateToBlack(float duration);
    /// Hides it at the end. The handle is empty if it is hidden already.
    RoutineHandle AnimateToTransparent(float duration);

    void OnTermsOfServiceClicked();
    void OnPrivacyPolicyClicked();
    void OnTosAcceptClicked();
    void OnResetButtonClicked();

    Engine::Canvas& Canvas() const;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    Routine Fade(bool toTransparent, float duration);

    RoutineHandle m_animationRoutine;
};

} // namespace App
