#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointers/PointerEvent.h"

namespace Engine
{

/// A value from 0 to 1, shown by stretching a fill across the fill's parent and by moving a handle along its own.
/// It can be dragged while it is interactable and one of its graphics catches the pointer.
class Slider final : public Control, public IPointerPressHandler, public IDragHandler
{
public:
    /// The way the value grows.
    enum class Direction
    {
        Right,
        Left,
        Up,
        Down,
    };

    Event<float> ValueChanged;

    float NormalizedValue() const { return m_value; }
    /// Clamped to [0, 1].
    void SetNormalizedValue(float value);

    RectTransform* FillRect() const { return m_fill.Get(); }
    void SetFillRect(RectTransform* fill);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Show(); }

    int AxisIndex() const { return m_direction == Direction::Up || m_direction == Direction::Down ? 1 : 0; }
    /// Turns a value into a share of the track from the left or the bottom, and back.
    float Along(float value) const;
    void Show();

    float m_value = 0.0f;
    Direction m_direction = Direction::Right;
    Handle<RectTransform> m_fill;
    Handle<RectTransform> m_handle;
};

} // namespace Engine
