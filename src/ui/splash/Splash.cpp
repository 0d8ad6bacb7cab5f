/*
 * Drives the boot screen: its progress bar, its fades and the buttons of its terms panel. Whether
 * it is visible is the active state of its own object, and one routine handle holds the fade in
 * progress. SetVisible and both fades stop that routine before going on, so a later call replaces
 * an earlier one.
 */
#include "ui/splash/Splash.h"

#include "core/settings/ConfigApp.h"
#include "core/settings/ConfigVersioning.h"
#include "core/storage/PlayerPreferences.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "ui/animation/CanvasGroupAlphaFading.h"
#include "ui/splash/LegalPages.h"
#include "ui/splash/ProgressReset.h"
#include "ui/widgets/AnimatedProgressBar.h"

namespace App
{

REGISTER_COMPONENT(Splash);

void Splash::Describe(Fields& fields)
{
    fields("CanvasGroup", CanvasGroup);
    fields("ProgressBar", ProgressBar);
    fields("TosPanel", TosPanel);
    fields("BuildInfo", BuildInfo);
    fields("ResetButton", ResetButton);
    fields.Handler("OnTermsOfServiceClicked", &Splash::OnTermsOfServiceClicked);
    fields.Handler("OnPrivacyPolicyClicked", &Splash::OnPrivacyPolicyClicked);
    fields.Handler("OnTosAcceptClicked", &Splash::OnTosAcceptClicked);
    fields.Handler("OnResetButtonClicked", &Splash::OnResetButtonClicked);
}

void Splash::Awake()
{
    const bool development = Config::ConfigApp::IsDevelopmentBuild();
    BuildInfo->SetText(Config::ConfigVersioning::CurrentVersion.ToString() +
                       (development ? "<color=orange> DEV</color>" : ""));
    ResetButton->SetActive(development);
}

Engine::Canvas& Splash::Canvas() const
{
    return Owner().RequireComponent<Engine::Canvas>();
}

void Splash::SetVisible(bool visible)
{
    // Through the bar's own setter, which also stops a bar animation left from the last time, so
    // it cannot move the bar off 0 again.
    if (visible)
        ProgressBar->SetNormalizedValue(0.0f);
    StopRoutine(m_animationRoutine);
    CanvasGroup->SetTransparent(!visible);
    TosPanel->SetActive(false);
    Owner().SetActive(visible);
}

void Splash::UpdateProgressBar(float interval)
{
    constexpr float Seconds = 0.4f;
    ProgressBar->AnimateToNormalizedValue(interval, Seconds);
}

RoutineHandle Splash::AnimateToBlack(float duration)
{
    Owner().SetActive(true);
    // A fade to transparent ends by switching the object off. Stopping it here keeps that step
    // from hiding the screen that is being brought back.
    StopRoutine(m_animationRoutine);
    return m_animationRoutine = StartRoutine(Fade(false, duration));
}

RoutineHandle Splash::AnimateToTransparent(float duration)
{
    StopRoutine(m_animationRoutine);
    if (!IsVisible())
    {
        // Already hidden, so there is nothing to fade, but the group and the terms panel are still
        // put in their hidden state.
        SetVisible(false);
        return {};
    }
    return m_animationRoutine = StartRoutine(Fade(true, duration));
}

Routine Splash::Fade(bool toTransparent, float duration)
{
    const RoutineHandle fade =
        toTransparent ? CanvasGroup->AnimateToTransparent(duration) : CanvasGroup->AnimateToBlack(duration);
    // Waits for the whole fade, since an object switched off earlier would vanish before it had
    // faded out.
    co_yield fade;
    if (toTransparent)
        Owner().SetActive(false);
}

void Splash::OnTermsOfServiceClicked()
{
    LegalPages::OpenTermsOfService();
}

void Splash::OnPrivacyPolicyClicked()
{
    LegalPages::OpenPrivacyPolicy();
}

void Splash::OnTosAcceptClicked()
{
    PlayerPreferences::SetBool(PlayerPreferencesBoolKey::TosAndPpAccepted, true);
    TosPanel->SetActive(false);
}

void Splash::OnResetButtonClicked()
{
    ResetAllProgress();
}

} // namespace App
