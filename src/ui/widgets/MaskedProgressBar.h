#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Builds a slider whose foreground is uncovered by a mask rather than squeezed. Any of the rects may be left out.
class MaskedProgressBar final : public Component
{
public:
    Handle<RectTransform> Background;
    Handle<RectTransform> ForegroundMask;
    /// A child of the mask.
    Handle<RectTransform> Foreground;
    float ForegroundMargin = 0.0f;
    bool ReversePivotX = false;

    /// Leaves the bar full; from then on it is driven through its object's slider.
    void refresh();

    void Describe(Fields& fields) override;

private:
    void SetUpMask() const;
    void SetUpForeground() const;
};

} // namespace View
