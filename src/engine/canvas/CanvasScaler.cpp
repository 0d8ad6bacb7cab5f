/*
 * Works out the canvas scale from the screen's size and a reference size. Both setters refit the
 * canvas on the same object at once.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/runtime/Screen.h"

namespace Engine
{

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    m_referenceResolution = resolution;
    RefitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_match = Clamp01(match);
    RefitCanvas();
}

float CanvasScaler::ScaleFactor() const
{
    // The floor of 1 prevents a division by zero. A 2560 by 720 screen against 1280 by 720 gives
    // ratios of 2 and 1, so a match of 0.5 yields about 1.41.
    const Vector2 ratio = Vector2(Screen::Size()) / glm::max(m_referenceResolution, 1.0f);
    return std::pow(ratio.x, 1.0f - m_match) * std::pow(ratio.y, m_match);
}

void CanvasScaler::Describe(Fields& fields)
{
    fields("Reference", m_referenceResolution);
    fields("Match", m_match);
}

void CanvasScaler::RefitCanvas()
{
    if (auto* canvas = Owner().GetComponent<Canvas>())
        canvas->FitToScreen();
}

} // namespace Engine
