#pragma once

#include "ui/Prelude.h"

#include <functional>

namespace View
{

/// Opens and closes a row of a layout by animating its minimum height on real time. A call replaces the animation
/// that is running. The handles are empty when there was nothing to wait for.
class AnimatedLayoutElement final : public Component
{
public:
    using Callback = std::function<void()>;

    static constexpr float EXPAND_DURATION = 0.15f;
    static constexpr float COLLAPSE_DURATION = 0.08f;

    Handle<Engine::LayoutElement> LayoutElement;

    RoutineHandle Expand(float targetHeight, Callback startCallback = {}, bool instant = false);
    RoutineHandle Collapse(float targetHeight, Callback completionCallback = {}, bool instant = false);
    /// Down to nothing and up again; IsCollapsed stays as it is.
    RoutineHandle CollapseAndExpand(float targetHeight, Callback collapseCompletionCallback = {},
                                    Callback expandStartCallback = {}, bool instant = false);

    bool IsCollapsed() const { return m_isCollapsed; }

    void Describe(Fields& fields) override;

private:
    RoutineHandle Run(Routine animation, bool worksWhileInactive, std::string_view verb);
    Routine Expanding(float targetHeight, Callback started, bool instant);
    Routine Collapsing(float targetHeight, Callback completed, bool instant);
    Routine AnimateHeight(float target, float duration, Easing::Function easing);

    RoutineHandle m_animationRoutine;
    bool m_isCollapsed = false;
};

} // namespace View
