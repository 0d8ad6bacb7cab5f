#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine
{

enum class AspectMode
{
    WidthControlsHeight,
    HeightControlsWidth,
    /// As large as fits inside the parent.
    FitInParent,
    /// As small as covers the parent.
    EnvelopeParent,
};

/// Keeps its rectangle at one shape.
class AspectRatioFitter : public LayoutController
{
public:
    AspectRatioFitter() : LayoutController(Role::Fitter) {}

    /// Width over height.
    float AspectRatio() const { return m_ratio; }
    void SetAspectRatio(float ratio) { m_ratio = ratio; }
    AspectMode Mode() const { return m_mode; }
    void SetMode(AspectMode mode) { m_mode = mode; }

    void Arrange(Dimension dimension) override;
    void Describe(Fields& fields) override;

private:
    void FitToParent(float ratio);

    float m_ratio = 1.0f;
    AspectMode m_mode = AspectMode::FitInParent;
};

} // namespace Engine
