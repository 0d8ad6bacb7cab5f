/*
 * Slides a rect between its open place and a closed one, which lies its own size away towards an
 * edge. RefreshInitialPosition takes the current position as the open one, so the rect must stand
 * there when it runs; it then moves the rect to the closed place and builds one reusable task for
 * each way. Slide does this on first use, stops what is running, and schedules the task or jumps
 * to its target.
 */
#include "ui/animation/OffscreenOpenClose.h"

#include "engine/assets/Fields.h"

namespace View
{
namespace
{

Vector2 Outward(ScreenEdge edge)
{
    // Indexed by the value of the edge, so the order must match ScreenEdge; at() throws for a
    // value past the end.
    constexpr std::array<Vector2, 4> Directions{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    return Directions.at(static_cast<std::size_t>(edge));
}

} // namespace

REGISTER_COMPONENT(OffscreenOpenClose);

void OffscreenOpenClose::Describe(Fields& fields)
{
    fields("Edge", Edge);
    fields.Handler("OpenTest", &OffscreenOpenClose::OpenTest);
    fields.Handler("CloseTest", &OffscreenOpenClose::CloseTest);
}

void OffscreenOpenClose::Awake()
{
    m_tmAnimation = &Owner().GetOrAddComponent<App::TransformAnimation>();
}

void OffscreenOpenClose::Open(float duration, Easing::Function easingFunction, float delay)
{
    Slide(true, duration, easingFunction, delay);
}

void OffscreenOpenClose::Close(float duration, Easing::Function easingFunction, float delay)
{
    Slide(false, duration, easingFunction, delay);
}

void OffscreenOpenClose::RefreshInitialPosition()
{
    const Vector2 open = RectTm().AnchoredPosition();
    // Multiplied by component: a rect of 300 by 200 open at (0, 0) with direction (-1, 0) closes
    // at (-300, 0).
    const Vector2 closed = open + Outward(Edge) * RectTm().Size();
    RectTm().SetAnchoredPosition(closed);
    m_openAnimationTask = MakeSlide(open, OpenCallback);
    m_closeAnimationTask = MakeSlide(closed, CloseCallback);
}

App::TransformAnimation::Task OffscreenOpenClose::MakeSlide(Vector2 target, const Callback& arrived)
{
    using App::TransformAnimationTask;
    // Slide gives the real duration, delay and easing through Reset before it adds the task.
    auto task = std::make_shared<TransformAnimationTask>(GetTransform(), 0.0f, 0.0f,
                                                         TransformAnimationTask::DeltaTimeType::UnscaledDeltaTime);
    task->TranslateToAnchoredPos(target, Easing::Function::LINEAR);
    // Refers to the member callback itself, so one assigned after the task was built is still
    // called.
    task->EndCallback = [this, &arrived](App::TransformAnimation&) { Notify(arrived, *this); };
    return task;
}

void OffscreenOpenClose::Slide(bool open, float duration, Easing::Function easing, float delay)
{
    // It may be asked before it has ever been active.
    if (!m_tmAnimation)
        Awake();
    if (!m_openAnimationTask)
        RefreshInitialPosition();

    m_isOpen = open;
    m_tmAnimation->StopAll();
    const App::TransformAnimation::Task& task = open ? m_openAnimationTask : m_closeAnimationTask;
    if (duration > 0.0f)
    {
        task->Reset(duration, delay, easing);
        m_tmAnimation->AddTask(task);
    }
    else
    {
        // No task runs here, so the delay is ignored and the callback is called directly.
        RectTm().SetAnchoredPosition(task->TargetAnchoredPosition());
        Notify(open ? OpenCallback : CloseCallback, *this);
    }
}

} // namespace View
