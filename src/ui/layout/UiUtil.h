#pragma once

#include "ui/Prelude.h"

#include <optional>

namespace Engine
{
class ScrollRect;
}

namespace View::UiUtil
{

/// For a rect that is anchored and pivoted at the centre. One too large for the parent keeps its left or bottom in.
void LimitToParentBounds(RectTransform& rectTm, const RectTransform& parentRectTm, float marginX, float marginY);

// The scroll position that shows the target `offset` before the far edge of the view, or else in its middle.
// With nothing to scroll, that is the start.
float CalculateScrollRectHorizontalNormalizedPosition(float targetCenterPos, float totalContentWidth,
                                                      float viewRectWidth, bool inverted,
                                                      std::optional<float> offset = {});
float CalculateScrollRectVerticalNormalizedPosition(float targetCenterPos, float totalContentHeight,
                                                    float viewRectHeight, bool bottomToUp);

Vector2 CalculateScrollRectCenterToContentItemAnchoredPos(const Engine::ScrollRect& scrollRect,
                                                          const RectTransform& contentItem);
void CenterScrollRectToContentItem(Engine::ScrollRect& scrollRect, const RectTransform& contentItem);

/// In part is enough.
bool IsVerticallyVisibleInParent(const RectTransform& parentRectTm, const RectTransform& childRectTm);

/// As a fraction of the screen's height. A desktop has no keyboard on its screen.
constexpr float GetVirtualKeyboardHeight()
{
    return 0.0f;
}

} // namespace View::UiUtil
