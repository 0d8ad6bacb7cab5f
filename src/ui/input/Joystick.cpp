/*
 * Turns pointer positions into a stick input and places the knob to match. OnDrag does the work,
 * for a press as well: it measures the pull from the base's centre in radii, blanks an unused axis
 * and stores the result in m_input, which the axis getters read. Releasing clears it. The canvas
 * is looked up on first need, so a subclass may ask for positions before Start.
 */
#include "ui/input/Joystick.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/runtime/Log.h"

namespace View
{

REGISTER_COMPONENT(Joystick);
REGISTER_COMPONENT(FixedJoystick);

void Joystick::Describe(Fields& fields)
{
    fields("Background", Background);
    fields("Knob", Knob);
    fields("AxisOptions", AxisOptions);
    fields("SnapX", SnapX);
    fields("SnapY", SnapY);
    fields("DragAlong", DragAlong);
    fields("HandleRange", m_handleRange);
    fields("DeadZone", m_deadZone);
}

void Joystick::Start()
{
    if (!FindCanvas())
        Engine::Log::Error("The Joystick is not placed inside a canvas");

    // OnDrag takes the base's position for its centre, and an anchored position of zero for a
    // centred knob.
    const Vector2 center(0.5f);
    Background->SetPivot(center);
    Knob->SetAnchors(center, center);
    Knob->SetPivot(center);
    Knob->SetAnchoredPosition({});
}

Engine::Canvas* Joystick::FindCanvas()
{
    if (!m_canvas)
        m_canvas = Owner().GetComponentInParent<Engine::Canvas>();
    return m_canvas.Get();
}

void Joystick::OnDrag(const Engine::PointerEvent& event)
{
    Engine::Canvas* canvas = FindCanvas();
    const Vector2 radius = Background->Size() / 2.0f;
    // Also keeps the division below from dividing by zero.
    if (!canvas || radius.x <= 0.0f || radius.y <= 0.0f)
        return;

    const Vector2 center = Engine::WorldToScreenPoint(canvas->WorldCamera(), Background->GetTransform().Position());
    // The scale factor turns the radius into screen pixels. For a base of 200 at a scale of 2, the
    // radius is 200 pixels, and a finger 100 pixels to the right pulls by 0.5.
    const Vector2 pull = FormatInput((event.Position - center) / (radius * canvas->ScaleFactor()));
    m_input = HandleInput(Length(pull), Normalized(pull));

    // The knob follows the finger inside the dead zone too.
    Knob->SetAnchoredPosition(Engine::ClampLength(pull, 1.0f) * radius * HandleRange());
    // Runs after the input is taken, so the moved base counts from the next event on.
    if (DragAlong)
        PullBaseToward(event.Position, radius.x);
}

void Joystick::OnPointerUp(const Engine::PointerEvent&)
{
    m_input = {};
    Knob->SetAnchoredPosition({});
}

Vector2 Joystick::HandleInput(float magnitude, Vector2 normalised) const
{
    // With a dead zone of 0.2, a pull of 0.2 gives 0, 0.3 gives 0.3 and 1.7 gives 1. The rest of
    // the range is not stretched.
    return magnitude <= DeadZone() ? Vector2(0.0f) : normalised * std::min(magnitude, 1.0f);
}

Vector2 Joystick::FormatInput(Vector2 input) const
{
    return {AxisOptions == AxisOptions::Vertical ? 0.0f : input.x,
            AxisOptions == AxisOptions::Horizontal ? 0.0f : input.y};
}

float Joystick::SnapFloat(float value, View::AxisOptions snapAxis) const
{
    constexpr float HalfSector = 22.5f;
    // 0 for a level pull, 90 for one straight up or down. At 10 degrees above level, the vertical
    // axis gives 0 and the horizontal one snaps; at 30 both snap, which makes a diagonal.
    const float aboveOrBelowLevel = std::abs(Engine::Angle(m_input, Vector2(0.0f, 1.0f)) - 90.0f);
    const float fromOtherAxis = snapAxis == AxisOptions::Vertical ? aboveOrBelowLevel : 90.0f - aboveOrBelowLevel;
    if (value == 0.0f || (AxisOptions == AxisOptions::Both && fromOtherAxis < HalfSector))
        return 0.0f;
    return Engine::Sign(value);
}

void Joystick::PullBaseToward(Vector2 screenPosition, float radius)
{
    const Vector2 pointer = ScreenPointToAnchoredPosition(screenPosition);
    const Vector2 slack = Background->AnchoredPosition() - pointer;
    // Leaves the base exactly one radius behind: with a radius of 100 and the pointer 150 away, it
    // moves by 50.
    if (Length(slack) > radius)
        Background->SetAnchoredPosition(pointer + Normalized(slack) * radius);
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition)
{
    const RectTransform& area = RectTransform::Of(Owner());
    const Engine::Camera* camera = FindCanvas() ? m_canvas->WorldCamera() : nullptr;
    const std::optional<Vector2> local = Engine::ScreenPointToLocalPoint(area, screenPosition, camera);
    // Shifts the origin from the area's pivot to the base's anchor. In an area 400 wide with its
    // pivot at 0.5 and the anchor at 0, a local x of -150 becomes 50.
    return local ? *local + (area.Pivot() - Background->AnchorMax()) * area.Size() : Vector2(0.0f);
}

} // namespace View
