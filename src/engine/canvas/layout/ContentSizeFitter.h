#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine
{

enum class FitMode
{
    Unconstrained,
    Min,
    Preferred,
};

/// Sizes its rectangle, about the pivot, to what the object's text, image or layout group asks for.
class ContentSizeFitter final : public LayoutController
{
public:
    ContentSizeFitter() : LayoutController(Role::Fitter) {}

    FitMode Fit(Dimension dimension) const { return m_modes[dimension]; }
    void SetFit(Dimension dimension, FitMode mode) { m_modes[dimension] = mode; }

    void Arrange(Dimension dimension) override;
    void Describe(Fields& fields) override;

private:
    std::array<FitMode, 2> m_modes{FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Engine
