#pragma once

#include "core/time/Timer.h"
#include "ui/Prelude.h"
#include "ui/layer/RootMenu.h"

namespace Engine
{
class Material;
}

namespace View
{

class OffscreenOpenClose;

/// The curtain over everything else: a fade to a colour, and two shutters. It starts opaque, and runs on real time.
class ScreenTransitionEffect final : public RootMenu
{
public:
    Handle<Engine::Image> FadeToBlack;
    Handle<OffscreenOpenClose> TopPanel;
    Handle<OffscreenOpenClose> BottomPanel;

    void Initialize(Engine::Camera& camera);

    /// Also while it fades, either way.
    bool Opaque() const;
    bool Animating() const { return m_timer.HasTimeLeft(); }
    void SetOpaque(bool opaque);

    // Each replaces a running fade. The handle is empty when it rests at that end already.
    RoutineHandle FadeToBlackRoutine(float duration, float delay = 0.0f,
                                     Easing::Function easing = Easing::Function::OUT_CUBIC);
    RoutineHandle FadeToWhiteRoutine(float duration, float delay = 0.0f);
    RoutineHandle FadeFromBlackRoutine(float duration, float delay = 0.0f);
    RoutineHandle FadeFromWhiteRoutine(float duration, float delay = 0.0f);

    /// At once.
    void SetPanelsVisible(bool visible);
    /// An open panel is one that has slid in.
    RoutineHandle OpenPanels(float delay = 0.0f) { return StartPanels(true, delay); }
    RoutineHandle ClosePanels(float delay = 0.0f) { return StartPanels(false, delay); }
    bool ArePanelsVisible() const;

    Engine::Canvas& Canvas() const { return *m_canvas; }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void LateUpdate() override;

    RoutineHandle StartFadeTo(Color color, float duration, float delay, Easing::Function easing);
    RoutineHandle StartFadeFrom(Color color, float duration, float delay);
    Routine FadeTo(Color color, float duration, float delay, Easing::Function easing);
    Routine FadeFrom(Color color, float duration, float delay);
    void StopFade();
    void Cover(float amount);

    RoutineHandle StartPanels(bool open, float delay);
    Routine SlidePanels(bool open, float delay);
    void MovePanels(bool open, float duration);
    bool ArePanelsMoving() const;

    Handle<Engine::Canvas> m_canvas;
    std::shared_ptr<Engine::Material> m_material;
    App::Timer m_timer;
    RoutineHandle m_fadeRoutine;
    RoutineHandle m_panelRoutine;
};

} // namespace View
