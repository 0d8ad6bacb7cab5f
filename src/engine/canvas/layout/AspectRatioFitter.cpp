/*
 * Derives one side of the rectangle from the other, or both from the parent's size, each time a
 * layout pass reaches it.
 */
#include "engine/canvas/layout/AspectRatioFitter.h"

#include "engine/assets/Fields.h"

namespace Engine
{

REGISTER_COMPONENT(AspectRatioFitter);

// Either pass may have changed what the shape depends on, so both set the whole size.
void AspectRatioFitter::Arrange(Dimension)
{
    // A ratio of 0 would otherwise divide by zero below.
    const float ratio = Clamp(m_ratio, 0.001f, 1000.0f);
    const Vector2 size = GetRect().Size();
    if (m_mode == AspectMode::WidthControlsHeight)
        GetRect().SetSize({size.x, size.x / ratio});
    else if (m_mode == AspectMode::HeightControlsWidth)
        GetRect().SetSize({size.y * ratio, size.y});
    else
        FitToParent(ratio);
}

void AspectRatioFitter::Describe(Fields& fields)
{
    fields("Ratio", m_ratio);
    fields("Mode", m_mode);
}

void AspectRatioFitter::FitToParent(float ratio)
{
    RectTransform& rect = GetRect();
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetAnchoredPosition({});

    // With the anchors at the parent's corners, size is the parent's size plus the delta, so this
    // yields the parent's size whatever the delta is now.
    const Vector2 room = rect.Size() - rect.SizeDelta();
    const float width =
        m_mode == AspectMode::FitInParent ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
    // In a parent of 200 by 100 at ratio 1, fitting gives 100 by 100, a delta of (-100, 0);
    // enveloping gives 200 by 200, a delta of (0, 100).
    rect.SetSizeDelta(Vector2(width, width / ratio) - room);
}

} // namespace Engine
