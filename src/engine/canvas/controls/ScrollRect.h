#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/pointers/PointerEvent.h"

namespace Engine
{

/// Lets a drag or the wheel move its content within the content's parent, which usually has a Mask. The content
/// glides on after a flick, and springs back from beyond its ends. Content that is too small rests by its pivot.
class ScrollRect final : public CanvasElement, public IDragHandler, public IWheelHandler
{
public:
    ScrollRect() : CanvasElement(Role::Other) {}

    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }

    /// 0 when the content's left or bottom end is in view and 1 for its other end; 0 where it all fits.
    Vector2 NormalizedPosition() const;
    /// Moves only along the axes that scroll, and stops any glide.
    void SetNormalizedPosition(Vector2 position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    /// The content's anchored positions for the normalised positions 0 and 1.
    struct Travel
    {
        Vector2 Start;
        Vector2 End;

        Vector2 Clamp(Vector2 position) const { return glm::clamp(position, End, Start); }
    };

    struct Grip
    {
        int PointerId = 0;
        /// The content's position less the pointer's, in the viewport's units.
        Vector2 Offset;
    };

    void OnDisable() override;

    const RectTransform& Viewport() const;
    Travel GetTravel() const;
    Vector2 InViewport(Vector2 screenPoint, const Camera* camera) const;
    void MoveContent(Vector2 position);
    void Glide(float seconds);

    Handle<RectTransform> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;

    std::optional<Grip> m_grip;
    Vector2 m_velocity;
    Vector2 m_lastPosition;
};

} // namespace Engine
