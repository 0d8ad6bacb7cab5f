/*
 * Animates one pooled combat text with coroutines and scale tweens on unscaled time. Show makes
 * the parts visible, stops the previous routine and starts the one for the chosen mode. The upward
 * and stacked modes first grow the text through Grow and then move and fade it through Rise, while
 * the fan drives position, scale and alpha itself. The routines end in Finish, which tells the
 * owner through EndCallback. OnInstantiate must run before anything else, since showing, hiding
 * and growing use the tween component it finds.
 */
#include "menus/hud/widgets/CombatTextMenu.h"

#include "core/logging/Logger.h"
#include "core/time/Timer.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/canvas/text/Text.h"
#include "engine/math/Random.h"
#include "ui/layer/Binder.h"

#include <fmt/format.h>

namespace View
{
namespace
{

using Engine::Time;

constexpr float PopSeconds = 0.15f;

App::TransformAnimation::Task MakeGrowth(Transform& target, Easing::Function easing)
{
    using Task = App::TransformAnimationTask;
    auto task = std::make_shared<Task>(target, PopSeconds, 0.0f, Task::DeltaTimeType::UnscaledDeltaTime);
    task->Scale(Vector3(1.0f), true, easing);
    return task;
}

} // namespace

REGISTER_COMPONENT(CombatTextMenu);

void CombatTextMenu::Describe(Fields& fields)
{
    fields("Text", Text);
    fields("Shadow", Shadow);
    fields("CanvasGroup", CanvasGroup);
}

// Builds both growth tweens once; Grow resets and reuses them. OUT_BACK overshoots full size a
// little, OUT_BOUNCE bounces against it.
void CombatTextMenu::OnInstantiate()
{
    m_ta = &Owner().GetOrAddComponent<App::TransformAnimation>();
    m_taTask = MakeGrowth(GetTransform(), Easing::Function::OUT_BACK);
    m_bounceTaTask = MakeGrowth(GetTransform(), Easing::Function::OUT_BOUNCE);
}

void CombatTextMenu::SetText(std::string_view text) const
{
    Text->SetText(text);
}

void CombatTextMenu::SetFontSize(int size) const
{
    Text->SetFontSize(static_cast<float>(size));
}

void CombatTextMenu::SetColor(const Color& color) const
{
    Text->SetColor(color);
}

// Toggles the parts and leaves the object itself active.
void CombatTextMenu::SetShown(bool shown)
{
    m_isHidden = !shown;
    for (Component* part : std::initializer_list<Component*>{&*Text, &*Shadow, &*CanvasGroup, m_ta})
        part->SetEnabled(shown);
}

void CombatTextMenu::Show(float duration, float speed, AnimationMode mode)
{
    SetShown(true);
    StopRoutine(m_mainRoutine);
    // Drops a text pushed during an earlier use, so a push has to come after Show.
    m_stackedQueue.reset();
    CanvasGroup->SetAlpha(1.0f);
    // The cell may have been tilted by a fan.
    GetTransform().SetLocalRotation({});

    if (mode == AnimationMode::Upwards || mode == AnimationMode::UpwardWithBounce)
        m_mainRoutine = StartRoutine(Upwards(duration, speed, mode == AnimationMode::UpwardWithBounce));
    else if (mode == AnimationMode::Fan)
        m_mainRoutine = StartRoutine(Fan(duration, speed));
    else if (mode == AnimationMode::Stacked)
        m_mainRoutine = StartRoutine(Stacked(duration, speed));
    else
        Binder::Log->Error(fmt::format("Unsupported animation mode: {}", static_cast<int>(mode)));
}

void CombatTextMenu::Hide()
{
    SetShown(false);
    PayloadObject.reset();
    PayloadValue = 0;
}

// Stops the routine without going through Finish, so EndCallback isn't called and the hidden flag
// stays as it was.
void CombatTextMenu::CleanUpForReuse()
{
    StopRoutine(m_mainRoutine);
    m_ta->StopAll();
    SetColor(Colors::White);
    GetTransform().SetLocalScale(Vector3(1.0f));
}

void CombatTextMenu::Grow(float fromScale, std::optional<float> bounceDuration)
{
    // A running tween would fight over the scale with the new one.
    m_ta->StopAll();
    GetTransform().SetLocalScale(Vector3(fromScale));
    const App::TransformAnimation::Task& task = bounceDuration ? m_bounceTaTask : m_taTask;
    task->Reset(bounceDuration.value_or(PopSeconds));
    m_ta->AddTask(task);
}

void CombatTextMenu::Rise(float speed, float progress) const
{
    RectTm().SetAnchoredPosition(RectTm().AnchoredPosition() + Vector2(0.0f, speed * Time::UnscaledDelta()));
    // The cubic keeps the text readable for long: at progress 0.5 alpha is still 1 - 0.125 =
    // 0.875.
    CanvasGroup->SetAlpha(1.0f - Easing::Apply(progress, Easing::Function::IN_CUBIC));
}

void CombatTextMenu::Finish()
{
    CanvasGroup->SetAlpha(0.0f);
    Notify(EndCallback, *this);
}

// The growth comes on top of the duration: with a bounce and 0.8 seconds, it grows for 0.2 and
// then rises for 0.8.
Routine CombatTextMenu::Upwards(float duration, float speed, bool bounces)
{
    if (bounces)
        Grow(0.5f, 0.25f * duration);
    else
        Grow(0.0f);
    while (m_ta->HasTasks())
        co_yield NextFrame{};

    for (App::Timer timer(duration); timer.HasTimeLeft(); timer.Tick(Time::UnscaledDelta()))
    {
        Rise(speed, timer.GetProgressNormalized01());
        co_yield NextFrame{};
    }
    Finish();
}

Routine CombatTextMenu::Fan(float duration, float speed)
{
    const float shift = Engine::Random().Range(-FanSpawnXOffset, FanSpawnXOffset);
    // Tilts in proportion to the sideways shift: a shift of 50 out of 100 gives -7.5 of the 15
    // degrees.
    const Quaternion tilt = Engine::Euler(0.0f, 0.0f, -shift / FanSpawnXOffset * FanArcDegrees);
    const Vector2 direction = tilt * Axis::Up;
    RectTm().SetAnchoredPosition(RectTm().AnchoredPosition() + Vector2(shift, 0.0f));
    GetTransform().SetLocalRotation(tilt);

    for (App::Timer timer(duration); timer.HasTimeLeft(); timer.Tick(Time::UnscaledDelta()))
    {
        const float progress = timer.GetProgressNormalized01();
        // The second half shrinks linearly: progress 0.75 gives 0.25, which FanMaxScale turns into
        // a scale of 0.5.
        const float size = progress < 0.5f ? Easing::Apply(progress, FanScaleUpEasing)
                                           : 1.0f - Easing::Apply(progress, FanScaleDownEasing);
        RectTm().SetAnchoredPosition(RectTm().AnchoredPosition() + direction * speed * Time::UnscaledDelta());
        CanvasGroup->SetAlpha(1.0f - Easing::Apply(progress, FanFadeoutEasing));
        GetTransform().SetLocalScale(Vector3(FanMaxScale * size));
        // Speed falls below zero and the text is pulled back: from 1500 it turns around after
        // about half a second.
        speed -= FanSpeedDeceleration * Time::UnscaledDelta();
        co_yield NextFrame{};
    }
    Finish();
}

Routine CombatTextMenu::Stacked(float duration, float speed)
{
    // Kept so that a pushed text can start again from here, however far the last one has risen.
    const Vector2 start = RectTm().AnchoredPosition();
    App::Timer timer(duration);
    m_stackedTimer = 0.0f;
    Grow(0.5f);

    while (m_ta->HasTasks() || timer.HasTimeLeft())
    {
        if (m_stackedQueue)
        {
            // Emptying the queue makes a push restart the animation just once.
            SetText(*std::exchange(m_stackedQueue, std::nullopt));
            m_stackedTimer = 0.0f;
            timer.Reset();
            CanvasGroup->SetAlpha(1.0f);
            RectTm().SetAnchoredPosition(start);
            Grow(0.5f, 0.75f * duration);
        }
        // Holds still while growing. The timer waits too, so the full duration is left for the
        // rise.
        if (!m_ta->HasTasks())
        {
            Rise(speed, timer.GetProgressNormalized01());
            timer.Tick(Time::UnscaledDelta());
        }
        m_stackedTimer += Time::UnscaledDelta();
        co_yield NextFrame{};
    }
    Finish();
}

} // namespace View
