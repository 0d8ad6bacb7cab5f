/*
 * Recolours the sibling image every frame from a real-time wave, so a colour set on it by other
 * code doesn't last.
 */
#include "ui/looping/AnimatedImageColor.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(AnimatedImageColor);

void AnimatedImageColor::Describe(Fields& fields)
{
    fields("SourceColor", SourceColor);
    fields("TargetColor", TargetColor);
    fields("WaveFrequency", WaveFrequency);
    fields("WaveOffset", WaveOffset);
}

Engine::Image& AnimatedImageColor::Image()
{
    return Sibling(*this, m_image);
}

void AnimatedImageColor::Update()
{
    // Alpha is blended along with the rest: the default colours differ in nothing else, so they
    // make a white image fade out and in.
    Image().SetColor(Engine::Lerp(SourceColor, TargetColor, RealTime::Wave(WaveFrequency, WaveOffset)));
}

} // namespace View
