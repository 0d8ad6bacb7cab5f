#pragma once

#include "core/tweening/TransformAnimation.h"
#include "ui/Prelude.h"

namespace View
{

enum class ScreenEdge
{
    Left,
    Right,
    Top,
    Bottom,
};

/// Slides its rect out past an edge of the screen, by its own size, and back; on real time.
/// The first Open or Close takes the rect's place for the open one and snaps it to the closed one.
class OffscreenOpenClose final : public Component
{
public:
    using Callback = std::function<void(OffscreenOpenClose&)>;

    ScreenEdge Edge = ScreenEdge::Left;
    // Not for a slide that another one cuts short.
    Callback OpenCallback;
    Callback CloseCallback;

    void Open(float duration, Easing::Function easingFunction = Easing::Function::LINEAR, float delay = 0.0f);
    void Close(float duration, Easing::Function easingFunction = Easing::Function::LINEAR, float delay = 0.0f);
    void OpenTest() { Open(0.15f, Easing::Function::OUT_CUBIC); }
    void CloseTest() { Close(0.15f, Easing::Function::IN_CUBIC); }

    void RefreshInitialPosition();

    bool IsOpen() const { return m_isOpen; }
    bool IsAnimating() const { return m_tmAnimation && m_tmAnimation->HasTasks(); }
    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    App::TransformAnimation::Task MakeSlide(Vector2 target, const Callback& arrived);
    void Slide(bool open, float duration, Easing::Function easing, float delay);

    Handle<App::TransformAnimation> m_tmAnimation;
    App::TransformAnimation::Task m_openAnimationTask;
    App::TransformAnimation::Task m_closeAnimationTask;
    bool m_isOpen = false;
};

} // namespace View
