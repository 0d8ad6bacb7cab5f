/*
 * Gives the shadow its fixed colour and offset once the base class has woken, independent of the
 * graphic's own alpha.
 */
#include "ui/widgets/FixedDropShadow.h"

namespace View
{

REGISTER_COMPONENT(FixedDropShadow);

void FixedDropShadow::Awake()
{
    Shadow::Awake();
    SetEffectColor(Colors::Black.WithAlpha(Alpha));
    SetEffectDistance(FixedDistance);
    SetUseGraphicAlpha(false);
}

} // namespace View
