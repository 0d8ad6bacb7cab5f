#pragma once

#include "engine/canvas/pointers/PointerEvent.h"
#include "ui/Prelude.h"

namespace View
{

enum class AxisOptions
{
    Both,
    Horizontal,
    Vertical,
};

/// An on-screen stick. It turns drags over its own rect into an input of length 0 to 1, measured from the centre of
/// a round base. It sees the screen through its canvas's camera.
class Joystick : public Component, public Engine::IPointerPressHandler, public Engine::IDragHandler
{
public:
    /// The base; half its size is the radius.
    Handle<RectTransform> Background;
    /// A child of the base.
    Handle<RectTransform> Knob;
    View::AxisOptions AxisOptions = View::AxisOptions::Both;
    // Report only -1, 0 or 1. With both axes, that makes eight directions.
    bool SnapX = false;
    bool SnapY = false;
    /// A drag beyond the ring pulls the base along.
    bool DragAlong = false;

    float Horizontal() const { return SnapX ? SnapFloat(m_input.x, AxisOptions::Horizontal) : m_input.x; }
    float Vertical() const { return SnapY ? SnapFloat(m_input.y, AxisOptions::Vertical) : m_input.y; }
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    // Both are fractions of the radius.
    float HandleRange() const { return std::abs(m_handleRange); }
    void SetHandleRange(float range) { m_handleRange = range; }
    float DeadZone() const { return std::abs(m_deadZone); }
    void SetDeadZone(float deadZone) { m_deadZone = deadZone; }

    void OnPointerDown(const Engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void Start() override;

protected:
    /// The input for a pointer that is `magnitude` radii away in that direction.
    virtual Vector2 HandleInput(float magnitude, Vector2 normalised) const;

    /// The anchored position that puts the base under that point.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition);

private:
    /// Null outside any canvas.
    Engine::Canvas* FindCanvas();
    Vector2 FormatInput(Vector2 input) const;
    float SnapFloat(float value, View::AxisOptions snapAxis) const;
    void PullBaseToward(Vector2 screenPosition, float radius);

    Handle<Engine::Canvas> m_canvas;
    Vector2 m_input;
    float m_handleRange = 1.0f;
    float m_deadZone = 0.0f;
};

/// A stick whose base stays where it was put.
class FixedJoystick final : public Joystick
{
};

} // namespace View
