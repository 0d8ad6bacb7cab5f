/*
 * Scrolls by changing the content's anchored position. Drag and wheel events move it at once,
 * while LateUpdate measures the speed of a held drag or, with no grip, lets the content glide and
 * spring back. Every move takes its range afresh from GetTravel and ends in MoveContent, which
 * leaves an axis that does not scroll where it was. The private helpers need m_content to be set,
 * so callers test it first.
 */
#include "engine/canvas/controls/ScrollRect.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/runtime/Time.h"

namespace Engine
{
namespace
{

constexpr float UnitsPerNotch = 120.0f;
/// Beyond its ends the content follows this share of the finger's way.
constexpr float Stretch = 0.35f;

// Rates of decay, per second.
constexpr float Friction = 2.5f;
constexpr float Spring = 14.0f;
constexpr float VelocityMemory = 20.0f;

/// In units a second, and in units: slower or nearer than this is at rest.
constexpr float RestSpeed = 5.0f;
constexpr float RestDistance = 0.25f;

} // namespace

REGISTER_COMPONENT(ScrollRect);

Vector2 ScrollRect::NormalizedPosition() const
{
    if (!m_content)
        return {};
    const Travel travel = GetTravel();
    const Vector2 position = m_content->AnchoredPosition();
    return {InverseLerp(travel.Start.x, travel.End.x, position.x),
            InverseLerp(travel.Start.y, travel.End.y, position.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    m_velocity = {};
    if (!m_content)
        return;
    const Travel travel = GetTravel();
    MoveContent(glm::mix(travel.Start, travel.End, position));
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    // A second pointer cannot take over a drag that is under way.
    if (!m_content || m_grip)
        return;
    m_lastPosition = m_content->AnchoredPosition();
    m_velocity = {};
    // Measured from where the press began, so the grabbed point stays under the pointer and the
    // content does not jump.
    m_grip = {event.PointerId, m_lastPosition - InViewport(event.PressPosition, event.PressCamera)};
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    if (!m_content || !m_grip || m_grip->PointerId != event.PointerId)
        return;
    const Vector2 pulled = InViewport(event.Position, event.PressCamera) + m_grip->Offset;
    // Within the range both ends of the blend are equal. A pull 100 units past an end shows as 35.
    MoveContent(Lerp(GetTravel().Clamp(pulled), pulled, Stretch));
}

void ScrollRect::OnEndDrag(const PointerEvent& event)
{
    if (m_grip && m_grip->PointerId == event.PointerId)
        m_grip.reset();
}

void ScrollRect::OnWheel(const PointerEvent& event)
{
    if (!m_content)
        return;
    // Positive notches lower the content and so bring its upper part into view. With both axes on,
    // the wheel scrolls vertically.
    const Vector2 way = m_vertical ? Vector2(0.0f, -1.0f) : Vector2(1.0f, 0.0f);
    m_velocity = {};
    MoveContent(GetTravel().Clamp(m_content->AnchoredPosition() + way * (event.WheelNotches * UnitsPerNotch)));
}

void ScrollRect::Describe(Fields& fields)
{
    fields("Content", m_content);
    fields("Horizontal", m_horizontal);
    fields("Vertical", m_vertical);
}

void ScrollRect::LateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    if (!m_content || seconds <= 0.0f)
        return;
    if (!m_grip)
        return Glide(seconds);
    const Vector2 position = m_content->AnchoredPosition();
    const Vector2 velocity = (position - std::exchange(m_lastPosition, position)) / seconds;
    // The old velocity keeps a share of exp(-20 * seconds), about 37% after 0.05 s. Holding still
    // before the release thus lets the speed fade, and no flick follows.
    m_velocity = Lerp(velocity, m_velocity, std::exp(-VelocityMemory * seconds));
}

void ScrollRect::OnDisable()
{
    // Neither a grip nor a glide may carry on when the component is enabled again.
    m_grip.reset();
    m_velocity = {};
}

const RectTransform& ScrollRect::Viewport() const
{
    const Transform* parent = m_content->GetTransform().Parent();
    return parent ? RectTransform::Of(parent->Owner()) : GetRect();
}

ScrollRect::Travel ScrollRect::GetTravel() const
{
    const Rect view = Viewport().LocalRect();
    const Vector2 contentMin = Vector2(m_content->GetTransform().LocalPosition()) + m_content->LocalRect().Min();
    const Vector2 excess = m_content->Size() - view.Size();
    const Vector2 spare = glm::max(-excess, 0.0f);
    // Start puts the content's low edge on the viewport's. Content 300 long in a view of 100 has
    // an excess of 200, so End is Start less 200. Content 60 long has 40 to spare; with a pivot of
    // 0.5 it rests 20 further on, and End equals Start.
    const Vector2 start = m_content->AnchoredPosition() + view.Min() - contentMin + spare * m_content->Pivot();
    return {start, start - glm::max(excess, 0.0f)};
}

Vector2 ScrollRect::InViewport(Vector2 screenPoint, const Camera* camera) const
{
    return ScreenPointToLocalPoint(Viewport(), screenPoint, camera).value_or(Vector2());
}

void ScrollRect::MoveContent(Vector2 position)
{
    const Vector2 current = m_content->AnchoredPosition();
    m_content->SetAnchoredPosition({m_horizontal ? position.x : current.x, m_vertical ? position.y : current.y});
}

void ScrollRect::Glide(float seconds)
{
    const Vector2 position = m_content->AnchoredPosition() + m_velocity * seconds;
    const Vector2 within = GetTravel().Clamp(position);
    // The overshoot shrinks by time, not by frame: about a quarter of it is left after 0.1 s.
    Vector2 beyond = (position - within) * std::exp(-Spring * seconds);
    for (int axis = 0; axis < 2; ++axis)
    {
        // Past an end the speed decays at 28 a second instead of 2.5, so a flick does not fight
        // the spring for long.
        m_velocity[axis] *= std::exp(-(beyond[axis] == 0.0f ? Friction : 2.0f * Spring) * seconds);
        if (std::abs(m_velocity[axis]) < RestSpeed)
            m_velocity[axis] = 0.0f;
        if (std::abs(beyond[axis]) < RestDistance)
            beyond[axis] = 0.0f;
    }
    MoveContent(within + beyond);
}

} // namespace Engine
