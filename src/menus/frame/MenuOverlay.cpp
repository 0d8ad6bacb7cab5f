/*
 * Drives the alpha of one image through a single routine, and ends both fades and jumps in RestAt,
 * which decides whether the image stays enabled.
 */
#include "menus/frame/MenuOverlay.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(MenuOverlay);

void MenuOverlay::Describe(Fields& fields)
{
    fields("Image", Image);
    fields("AlwaysKeepImageEnabled", AlwaysKeepImageEnabled);
}

RoutineHandle MenuOverlay::FadeToBlack(float duration, float targetAlpha, Easing::Function easing)
{
    StopRoutine(m_animationRoutine);
    return m_animationRoutine = StartRoutine(Fade(duration, targetAlpha, easing));
}

void MenuOverlay::SetTransparent(bool transparent)
{
    StopRoutine(m_animationRoutine);
    RestAt(transparent ? 0.0f : 1.0f);
}

Routine MenuOverlay::Fade(float duration, float targetAlpha, Easing::Function easing)
{
    // Starts from the alpha of the moment, so a fade that replaces another goes on without a jump.
    // Linear from 0.2 to 0.8, half way shows 0.5.
    const float from = Image->GetColor().a;
    const auto show = [&](float progress)
    { Image->SetAlpha(Engine::LerpUnclamped(from, targetAlpha, Easing::Apply(progress, easing))); };

    // RestAt may have left it disabled at alpha 0.
    Image->SetEnabled(true);
    co_yield RealTime::CountDown(duration, show);
    RestAt(targetAlpha);
}

void MenuOverlay::RestAt(float alpha)
{
    Image->SetAlpha(alpha);
    Image->SetEnabled(AlwaysKeepImageEnabled || alpha > 0.0f);
}

} // namespace View
