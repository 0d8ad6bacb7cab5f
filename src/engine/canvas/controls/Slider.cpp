/*
 * Shows a value through the anchors of a fill and a handle, and turns pointer positions back into
 * that value. A drag runs from screen point to a point on the track, to a share of its length,
 * through Along to SetNormalizedValue, which stores, shows and then announces it.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/ScreenPoints.h"

namespace Engine
{
namespace
{

// The ends may come in either order, and equal ends draw the anchors together on that axis, as for
// the handle. The other axis spans the whole parent.
void SpanParent(RectTransform& rect, int axis, float from, float to)
{
    Vector2 min(0.0f);
    Vector2 max(1.0f);
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    rect.SetAnchors(min, max);
}

} // namespace

REGISTER_COMPONENT(Slider);

void Slider::SetNormalizedValue(float value)
{
    const float former = std::exchange(m_value, Clamp01(value));
    Show();
    // Raised after Show, so that listeners find the fill and handle up to date.
    if (m_value != former)
        ValueChanged.Raise(m_value);
}

void Slider::SetFillRect(RectTransform* fill)
{
    m_fill = fill;
    Show();
}

void Slider::OnDrag(const PointerEvent& event)
{
    const RectTransform* moving = m_handle ? m_handle.Get() : m_fill.Get();
    const Transform* parent = moving ? moving->GetTransform().Parent() : nullptr;
    if (!parent || !AcceptsInput())
        return;
    const RectTransform& track = RectTransform::Of(parent->Owner());
    if (const std::optional<Vector2> point = ScreenPointToLocalPoint(track, event.Position, event.PressCamera))
    {
        const int axis = AxisIndex();
        const Rect area = track.LocalRect();
        SetNormalizedValue(Along(InverseLerp(area.Min()[axis], area.Max()[axis], (*point)[axis])));
    }
}

void Slider::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("Value", m_value);
    fields("Direction", m_direction);
    fields("Fill", m_fill);
    fields("Handle", m_handle);
}

float Slider::Along(float value) const
{
    // Its own inverse: for Left, 0.3 becomes 0.7 and 0.7 becomes 0.3.
    return m_direction == Direction::Left || m_direction == Direction::Down ? 1.0f - value : value;
}

void Slider::Show()
{
    if (m_fill)
        SpanParent(*m_fill, AxisIndex(), Along(0.0f), Along(m_value));
    if (m_handle)
        SpanParent(*m_handle, AxisIndex(), Along(m_value), Along(m_value));
}

} // namespace Engine
