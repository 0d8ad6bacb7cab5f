/*
 * Scrolls up or down until the whole height of the target lies in view, and no further, so the
 * target ends at the nearer edge and not in the middle. Each LateUpdate() covers a part of the way
 * that is left.
 */
#include "ui/layout/ScrollRectCenterer.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/controls/ScrollRect.h"

namespace View
{

REGISTER_COMPONENT(ScrollRectCenterer);

void ScrollRectCenterer::Describe(Fields& fields)
{
    fields("ScrollSpeed", ScrollSpeed);
    fields("TargetRectTm", TargetRectTm);
}

void ScrollRectCenterer::LateUpdate()
{
    Engine::ScrollRect& scroll = Sibling(*this, m_scrollRect);
    const RectTransform* content = scroll.Content();
    if (!content || !TargetRectTm || TargetRectTm->GetTransform().Parent() != &content->GetTransform())
        return;
    const float viewHeight = scroll.GetRect().Size().y;
    const float scrollable = content->Size().y - viewHeight;
    // Content that fits the view has nothing to scroll, and the division below needs a number
    // above zero.
    if (scrollable <= 0.0f)
        return;

    // All measured up from the content's bottom edge.
    const float target =
        content->Size().y - GetTransform().LocalPosition().y + TargetRectTm->GetTransform().LocalPosition().y;
    const float viewBottom = scrollable * scroll.NormalizedPosition().y;
    const float margin = TargetRectTm->Size().y / 2.0f;
    const float highest = viewBottom + viewHeight - margin;
    const float lowest = viewBottom + margin;
    // With content 1000 and view 400 high at position 0.5, the view starts at 300. A target 100
    // high may then lie from 350 to 650; at 750 it is 100 too high, and the wanted position is 400
    // / 600.
    const float overshoot = target > highest ? target - highest : std::min(target - lowest, 0.0f);
    if (overshoot == 0.0f)
        return;

    const Vector2 wanted(0.0f, (viewBottom + overshoot) / scrollable);
    // A speed of 5 and a frame of 0.02 seconds cover a tenth of the remaining way.
    scroll.SetNormalizedPosition(
        Engine::Lerp(scroll.NormalizedPosition(), wanted, ScrollSpeed * Engine::Time::Delta()));
}

} // namespace View
