/*
 * Slides an image through a content rect in an endless routine that starts on enabling and stops
 * on disabling. SweepForEver picks the direction and the pause, and yields to Sweep for each
 * single pass.
 */
#include "ui/looping/AnimatedSweepFx.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(AnimatedSweepFx);

void AnimatedSweepFx::Describe(Fields& fields)
{
    fields("ContentRect", ContentRect);
    fields("SweepImage", SweepImage);
    fields("SweepDuration", SweepDuration);
    fields("DelayBetweenSweeps", DelayBetweenSweeps);
    fields("PingPong", PingPong);
    fields("MovementRangeMultiplier", MovementRangeMultiplier);
}

Routine AnimatedSweepFx::SweepForEver()
{
    bool up = true;
    while (true)
    {
        co_yield Sweep(up);
        // Without a delay the loop still gives up a frame, so that it can't spin within one frame
        // when sweeps take no time.
        if (DelayBetweenSweeps > 0.0f)
            co_yield WaitRealSeconds{DelayBetweenSweeps};
        else
            co_yield NextFrame{};
        // Without PingPong this is true each time. With it, up turns to down and down to up.
        up = !(PingPong && up);
    }
}

Routine AnimatedSweepFx::Sweep(bool up)
{
    const Handle<RectTransform> image = &RectTransform::Of(SweepImage->Owner());
    const float x = image->AnchoredPosition().x;
    // Half of both heights puts the image just outside the rect. For a rect of 300 and an image of
    // 100 it runs from -200 to 200, before the multiplier.
    const float reach = (ContentRect->Size().y + image->Size().y) / 2.0f;
    const float end = (up ? reach : -reach) * MovementRangeMultiplier;
    const auto show = [&](float progress) { image->SetAnchoredPosition({x, Engine::Lerp(-end, end, progress)}); };

    image->GetTransform().SetLocalRotation(Engine::Euler(0.0f, 0.0f, up ? 0.0f : 180.0f));
    co_yield RealTime::CountUp(SweepDuration, show);
    // Leaves the image exactly at its end, whatever progress was reported last.
    show(1.0f);
}

} // namespace View
