/*
 * Fades a canvas group back and forth for as long as IsPlaying is set. Play and Stop set that flag
 * and an alpha at once, and Update then either overwrites the alpha each frame or leaves it alone.
 */
#include "ui/looping/AnimatedFadingCanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(AnimatedFadingCanvasGroup);

void AnimatedFadingCanvasGroup::Describe(Fields& fields)
{
    fields("SourceAlpha", SourceAlpha);
    fields("TargetAlpha", TargetAlpha);
    fields("WaveFrequency", WaveFrequency);
    fields("WaveOffset", WaveOffset);
    fields("IsPlaying", IsPlaying);
}

Engine::CanvasGroup& AnimatedFadingCanvasGroup::Cg()
{
    return Sibling(*this, m_group);
}

void AnimatedFadingCanvasGroup::Play()
{
    IsPlaying = true;
    // The wave is given no starting moment, so the next Update may jump from this alpha to
    // wherever the wave stands.
    Cg().SetAlpha(SourceAlpha);
}

void AnimatedFadingCanvasGroup::Stop()
{
    IsPlaying = false;
    Cg().SetAlpha(TargetAlpha);
}

void AnimatedFadingCanvasGroup::Update()
{
    if (IsPlaying)
        Cg().SetAlpha(Engine::Lerp(SourceAlpha, TargetAlpha, RealTime::Wave(WaveFrequency, WaveOffset)));
}

} // namespace View
