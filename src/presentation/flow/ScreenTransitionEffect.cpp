/*
 * Drives a full-screen image through its material and two sliding panels, each with one routine at
 * a time. The image's enabled flag records whether the screen is covered, the material holds how
 * much, and the timer tells whether a fade is in progress. Public fades go through StartFadeTo or
 * StartFadeFrom, which return an empty handle if there is nothing to do and otherwise replace the
 * running routine. LateUpdate switches the canvas off when neither image nor panels need it.
 */
#include "presentation/flow/ScreenTransitionEffect.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/resources/Material.h"
#include "ui/animation/OffscreenOpenClose.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(ScreenTransitionEffect);

void ScreenTransitionEffect::Describe(Fields& fields)
{
    fields("FadeToBlack", FadeToBlack);
    fields("TopPanel", TopPanel);
    fields("BottomPanel", BottomPanel);
}

void ScreenTransitionEffect::Awake()
{
    m_canvas = &Owner().RequireComponent<Engine::Canvas>();
    // A private copy keeps the fade's colour and amount from changing other users of the same
    // material.
    m_material = FadeToBlack->GetMaterial()->Copy();
    FadeToBlack->SetMaterial(m_material);
    // Needs the material from the lines above, since Cover writes to it.
    SetOpaque(true);
}

void ScreenTransitionEffect::Initialize(Engine::Camera& camera)
{
    m_canvas->SetWorldCamera(&camera);
}

void ScreenTransitionEffect::LateUpdate()
{
    // The moving test keeps the canvas on while closing panels are still sliding out.
    m_canvas->SetEnabled(Opaque() || ArePanelsVisible() || ArePanelsMoving());
}

bool ScreenTransitionEffect::Opaque() const
{
    return FadeToBlack->IsEnabled();
}

void ScreenTransitionEffect::SetOpaque(bool opaque)
{
    // A fade left running would overwrite the amount in its next frame.
    StopFade();
    Cover(opaque ? 1.0f : 0.0f);
    FadeToBlack->SetEnabled(opaque);
}

RoutineHandle ScreenTransitionEffect::FadeToBlackRoutine(float duration, float delay, Easing::Function easing)
{
    return StartFadeTo(Colors::Black, duration, delay, easing);
}

RoutineHandle ScreenTransitionEffect::FadeToWhiteRoutine(float duration, float delay)
{
    return StartFadeTo(Colors::White, duration, delay, Easing::Function::OUT_CUBIC);
}

RoutineHandle ScreenTransitionEffect::FadeFromBlackRoutine(float duration, float delay)
{
    return StartFadeFrom(Colors::Black, duration, delay);
}

RoutineHandle ScreenTransitionEffect::FadeFromWhiteRoutine(float duration, float delay)
{
    return StartFadeFrom(Colors::White, duration, delay);
}

RoutineHandle ScreenTransitionEffect::StartFadeTo(Color color, float duration, float delay, Easing::Function easing)
{
    // Fully covered and at rest counts as done whatever the colour, so a resting black does not
    // turn white. During a fade the image is enabled as well, hence the second test.
    if (Opaque() && !m_fadeRoutine.IsRunning())
        return {};
    StopFade();
    return m_fadeRoutine = StartRoutine(FadeTo(color, duration, delay, easing));
}

RoutineHandle ScreenTransitionEffect::StartFadeFrom(Color color, float duration, float delay)
{
    if (!Opaque())
        return {};
    StopFade();
    return m_fadeRoutine = StartRoutine(FadeFrom(color, duration, delay));
}

Routine ScreenTransitionEffect::FadeTo(Color color, float duration, float delay, Easing::Function easing)
{
    co_yield RealTime::Delay(delay);
    // The timer starts after the delay, so Animating is false until then.
    m_timer.Reset(duration);
    FadeToBlack->SetEnabled(true);
    m_material->SetColor("_BlackColor", color);
    while (m_timer.HasTimeLeft())
    {
        // With the default easing the cover comes quickly and settles slowly: halfway through, 1 -
        // 0.5^3 = 0.875 of it is there.
        Cover(Easing::Apply(m_timer.GetProgressNormalized01(), easing));
        m_timer.Tick(Engine::Time::UnscaledDelta());
        co_yield NextFrame{};
    }
    // The loop ends before it draws the final value. A duration of zero skips the loop and covers
    // the screen here.
    Cover(1.0f);
}

Routine ScreenTransitionEffect::FadeFrom(Color color, float duration, float delay)
{
    // The first frames of what has just been built are slow, and would swallow a short fade whole.
    constexpr int SettlingFrames = 3;

    co_yield RealTime::Delay(delay);
    // Reset before the settling frames, so that Animating already holds during them and those who
    // wait for the fade do not start early. The ticking begins afterwards, so the full duration
    // remains.
    m_timer.Reset(duration);
    for (int i = 0; i < SettlingFrames; ++i)
        co_yield NextFrame{};

    m_material->SetColor("_BlackColor", color);
    while (m_timer.HasTimeLeft())
    {
        // The cover lifts slowly at first: halfway through, 1 - 0.5^3 = 0.875 of it is still
        // there.
        Cover(1.0f - Easing::InCubic(m_timer.GetProgressNormalized01()));
        m_timer.Tick(Engine::Time::UnscaledDelta());
        co_yield NextFrame{};
    }
    Cover(0.0f);
    FadeToBlack->SetEnabled(false);
}

void ScreenTransitionEffect::StopFade()
{
    StopRoutine(m_fadeRoutine);
    // Only the fade routines tick this timer. If it kept its remaining time after a stop,
    // Animating would stay true.
    m_timer.End();
}

void ScreenTransitionEffect::Cover(float amount)
{
    m_material->SetFloat("_FadeToBlack", amount);
}

void ScreenTransitionEffect::SetPanelsVisible(bool visible)
{
    // A slide still waiting out its delay would otherwise move the panels again later.
    StopRoutine(m_panelRoutine);
    MovePanels(visible, 0.0f);
}

bool ScreenTransitionEffect::ArePanelsVisible() const
{
    return TopPanel->IsOpen() || BottomPanel->IsOpen();
}

RoutineHandle ScreenTransitionEffect::StartPanels(bool open, float delay)
{
    StopRoutine(m_panelRoutine);
    return m_panelRoutine = StartRoutine(SlidePanels(open, delay));
}

Routine ScreenTransitionEffect::SlidePanels(bool open, float delay)
{
    constexpr float SlideSeconds = 0.345f;
    co_yield RealTime::Delay(delay);
    MovePanels(open, SlideSeconds);
    // Holds the handle open until both panels have arrived, so a caller can wait for the whole
    // slide.
    while (ArePanelsMoving())
        co_yield NextFrame{};
}

void ScreenTransitionEffect::MovePanels(bool open, float duration)
{
    for (const Handle<OffscreenOpenClose>& panel : {TopPanel, BottomPanel})
    {
        // Panels slow down as they arrive and speed up as they leave.
        if (open)
            panel->Open(duration, Easing::Function::OUT_CUBIC);
        else
            panel->Close(duration, Easing::Function::IN_CUBIC);
    }
}

bool ScreenTransitionEffect::ArePanelsMoving() const
{
    return TopPanel->IsAnimating() || BottomPanel->IsAnimating();
}

} // namespace View
