/*
 * Turns the target's size, multiplied and with an extra added, into the layout element's minimum
 * height, width or both. The work is done only when the target's size differs from the last one
 * used.
 */
#include "ui/layout/LayoutContentSizeFitter.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace View
{

REGISTER_COMPONENT(LayoutContentSizeFitter);

void LayoutContentSizeFitter::Describe(Fields& fields)
{
    fields("TargetTm", TargetTm);
    fields("DynamicMinHeight", DynamicMinHeight);
    fields("ExtraMinHeight", ExtraMinHeight);
    fields("MinimumMinHeight", MinimumMinHeight);
    fields("DynamicMinWidth", DynamicMinWidth);
    fields("ExtraMinWidth", ExtraMinWidth);
    fields("ContentSizeMultiplier", ContentSizeMultiplier);
}

Engine::LayoutElement& LayoutContentSizeFitter::LayoutElement()
{
    return Sibling(*this, m_layoutElement);
}

void LayoutContentSizeFitter::LateUpdate()
{
    // A change to the other fields alone has no effect until the target changes size.
    if (!TargetTm || TargetTm->Size() == m_lastTargetSize)
        return;
    m_lastTargetSize = TargetTm->Size();

    const Vector2 wanted = Vector2(ExtraMinWidth, ExtraMinHeight) + m_lastTargetSize * ContentSizeMultiplier;
    // A height of 100 with multiplier 1.5 and 20 extra gives 170; a MinimumMinHeight of 200 raises
    // that to 200.
    if (DynamicMinHeight)
        LayoutElement().SetMinHeight(MinimumMinHeight > 0.0f ? std::max(wanted.y, MinimumMinHeight) : wanted.y);
    if (DynamicMinWidth)
        LayoutElement().SetMinWidth(wanted.x);
}

} // namespace View
