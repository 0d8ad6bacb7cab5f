#pragma once

#include "ui/input/Joystick.h"

namespace View
{

/// A stick that jumps under the finger, and goes back and dims when let go. Each of its events raises
/// PlayerGameplayInput, a press twice. Its base needs a canvas group and an image named "DirectionalIndicator".
class CustomFloatingJoystick final : public Joystick
{
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void CancelInput() { OnPointerUp({}); }

    bool PointerHeldDown() const { return m_pointerHeldDown; }
    bool IsVisible() const { return Background->Owner().IsActiveSelf(); }

    /// Of the released stick. Setting it shows at once.
    float DimmedOutAlpha() const { return m_dimmedOutAlpha; }
    void SetDimmedOutAlpha(float alpha);

    /// Off at first. Throws std::logic_error when the base has none.
    Engine::Image& DirectionalIndicator();
    Engine::CanvasGroup& BgCanvas() const;
    /// Where the base rests.
    Vector2 BgStartingAnchoredPos() const { return m_restPosition.value_or(Background->AnchoredPosition()); }
    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    /// It would never hear of the release.
    void OnDisable() override;

    void Release();

    Handle<Engine::Image> m_directionalIndicator;
    std::optional<Vector2> m_restPosition;
    float m_dimmedOutAlpha = 0.5f;
    bool m_pointerHeldDown = false;
};

} // namespace View
