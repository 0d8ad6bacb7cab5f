/*
 * Geometry helpers for laid-out rects and scroll views. The normalized-position functions turn a
 * distance along the content into a scroll fraction, the vertical one by handing its numbers to
 * the horizontal one. The centring pair works on positions instead: one computes the anchored
 * position, the other brings the layout up to date and applies it. No state is kept between calls.
 */
#include "ui/layout/UiUtil.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollRect.h"

namespace View::UiUtil
{

void LimitToParentBounds(RectTransform& rectTm, const RectTransform& parentRectTm, float marginX, float marginY)
{
    // How far the centre may stray each way. A 100 wide rect in a 400 wide parent with a margin of
    // 10 gets (400 - 100) / 2 - 10 = 140.
    const Vector2 reach = (parentRectTm.Size() - rectTm.SizeDelta()) / 2.0f - Vector2(marginX, marginY);
    const Vector2 position = rectTm.AnchoredPosition();
    rectTm.SetAnchoredPosition(
        {Engine::Clamp(position.x, -reach.x, reach.x), Engine::Clamp(position.y, -reach.y, reach.y)});
}

float CalculateScrollRectHorizontalNormalizedPosition(float targetCenterPos, float totalContentWidth,
                                                      float viewRectWidth, bool inverted, std::optional<float> offset)
{
    const float scrollable = totalContentWidth - viewRectWidth;
    // For content of 1000, a view of 200 and a target at 500, this is 500 - 200 + 100 = 400 of the
    // scrollable 800, so 0.5. Inverted, a target at -300 gives 200 of 800, then 1 - 0.25 = 0.75.
    const float scrolled =
        (inverted ? -targetCenterPos : targetCenterPos) - viewRectWidth + offset.value_or(viewRectWidth / 2.0f);
    const float position = scrollable > 0.0f ? Engine::Clamp01(scrolled / scrollable) : 0.0f;
    return inverted ? 1.0f - position : position;
}

float CalculateScrollRectVerticalNormalizedPosition(float targetCenterPos, float totalContentHeight,
                                                    float viewRectHeight, bool bottomToUp)
{
    return CalculateScrollRectHorizontalNormalizedPosition(targetCenterPos, totalContentHeight, viewRectHeight,
                                                           bottomToUp);
}

Vector2 CalculateScrollRectCenterToContentItemAnchoredPos(const Engine::ScrollRect& scrollRect,
                                                          const RectTransform& contentItem)
{
    const Transform& view = scrollRect.GetTransform();
    // Both points are taken into the view's local space before subtracting, so the view's own
    // scale and rotation don't distort the offset.
    return view.InverseTransformPoint(scrollRect.Content()->GetTransform().Position()) -
           view.InverseTransformPoint(contentItem.GetTransform().Position());
}

void CenterScrollRectToContentItem(Engine::ScrollRect& scrollRect, const RectTransform& contentItem)
{
    // Pending layout has to be applied first, or the positions read next would be stale.
    Engine::Canvas::ForceUpdateCanvases();
    scrollRect.Content()->SetAnchoredPosition(
        CalculateScrollRectCenterToContentItemAnchoredPos(scrollRect, contentItem));
}

bool IsVerticallyVisibleInParent(const RectTransform& parentRectTm, const RectTransform& childRectTm)
{
    constexpr std::size_t Bottom = 0;
    constexpr std::size_t Top = 1;
    const std::array<Vector3, 4> parent = parentRectTm.WorldCorners();
    const std::array<Vector3, 4> child = childRectTm.WorldCorners();
    // Only heights are compared, and strictly: a child that merely touches the parent's edge
    // counts as out of view.
    return child[Bottom].y < parent[Top].y && child[Top].y > parent[Bottom].y;
}

} // namespace View::UiUtil
