#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine
{

/// Scales the root canvas on its object with the screen. Without an enabled scaler, a canvas unit is a pixel.
class CanvasScaler : public CanvasElement
{
public:
    CanvasScaler() : CanvasElement(Role::Other) {}

    /// The screen size at which a canvas unit is a pixel.
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);

    /// 0 keeps the canvas at the reference width, 1 at the reference height; between them is a geometric blend.
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

    float ScaleFactor() const;

    void Describe(Fields& fields) override;

private:
    void RefitCanvas();

    Vector2 m_referenceResolution{1280.0f, 720.0f};
    float m_match = 1.0f;
};

} // namespace Engine
