/*
 * Shows a value as the fill of the foreground image, either at once or through a routine. Both
 * ways go through ShowFill, which also sets the sprite, the icon and the tip by whether the bar is
 * full. The image holds the only copy of the value: GetNormalizedValue and IsFull read it back
 * from there. Update merely runs the effects of a full bar. A new animation or a direct set stops
 * the running one first, so that two never fight over the fill.
 */
#include "ui/widgets/ImageProgressBar.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/animation/RealTime.h"
#include "ui/animation/ShineSweepController.h"
#include "ui/looping/AnimatedImageColor.h"
#include "ui/rendering/ParticleEffectUtils.h"
#include "ui/widgets/AnimatedTextCounter.h"

namespace View
{

REGISTER_COMPONENT(ImageProgressBar);

void ImageProgressBar::Describe(Fields& fields)
{
    fields("Bg", Bg);
    fields("Fg", Fg);
    fields("Fg2", Fg2);
    fields("Tip", Tip);
    fields("Icon", Icon);
    fields("ShineFx", ShineFx);
    fields("BlingFx", BlingFx);
    fields("Text", Text);
    fields("Text2", Text2);
    fields("AnimatedText", AnimatedText);
    fields("AnimatedText2", AnimatedText2);
    fields("IsVertical", IsVertical);
    fields("FgSpriteWhenFull", FgSpriteWhenFull);
    fields("LoopShineFxWhenFull", LoopShineFxWhenFull);
    fields("ShowIconWhenFull", ShowIconWhenFull);
    fields("ShowBlingFxWhenFull", ShowBlingFxWhenFull);
    fields.Handler("TestAnimation", &ImageProgressBar::TestAnimation);
}

void ImageProgressBar::Initialize()
{
    // Runs once, from Awake or from an earlier ShowFill, whichever comes first. A second run on a
    // full bar would take FgSpriteWhenFull for the normal sprite.
    if (!std::exchange(m_initialized, true))
        m_origFgSprite = Fg->GetSprite();
}

void ImageProgressBar::SetDefaultFgSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    // Keeps a later Initialize from replacing this sprite with the one that the image came with.
    m_initialized = true;
    m_origFgSprite = std::move(sprite);
    Fg->SetSprite(m_origFgSprite);
}

void ImageProgressBar::SetNormalizedValue(float v, float v2)
{
    StopRoutine(m_animationRoutine);
    ShowFill(v);
    ShowSecondFill(v2);
}

float ImageProgressBar::GetNormalizedValue() const
{
    return Fg->FillAmount();
}

void ImageProgressBar::AnimateToNormalizedValue(float sourceV, float targetV, float duration,
                                                Easing::Function easingFunction, float delay)
{
    if (!Owner().IsActiveInHierarchy())
        return SetNormalizedValue(targetV);
    StopRoutine(m_animationRoutine);
    m_animationRoutine = StartRoutine(Animate(sourceV, targetV, duration, easingFunction, delay));
}

void ImageProgressBar::AnimateToNormalizedValue(float targetV, float duration, Easing::Function easingFunction,
                                                float delay)
{
    AnimateToNormalizedValue(GetNormalizedValue(), targetV, duration, easingFunction, delay);
}

Routine ImageProgressBar::Animate(float sourceV, float targetV, float duration, Easing::Function easing, float delay)
{
    // Capturing by reference holds across the waits, because a coroutine keeps its parameters in
    // its own frame.
    const auto show = [&](float progress)
    { ShowFill(Engine::LerpUnclamped(sourceV, targetV, Easing::Apply(progress, easing))); };

    co_yield RealTime::Delay(delay);
    // After the delay, so that a preview stays in sight until the fill begins to move.
    ShowSecondFill(NoSecondFill);
    co_yield RealTime::CountDown(duration, show);
    // Not by interpolating: a hair short of 1 would not count as full.
    ShowFill(targetV);
    co_yield NextFrame{};
}

void ImageProgressBar::ShowFill(float v)
{
    Initialize();
    Fg->SetFillAmount(v);
    Fg->SetSprite(IsFull() && FgSpriteWhenFull ? FgSpriteWhenFull : m_origFgSprite);
    if (Icon && ShowIconWhenFull)
        Icon->Owner().SetActive(IsFull());
    if (Tip)
    {
        RectTransform& tip = Tip->GetRect();
        // Places the tip at the fill's share of the bar's width: 0.25 of a bar 200 wide gives x =
        // 50. Its y stays as it was.
        tip.SetAnchoredPosition({GetNormalizedValue() * RectTm().Size().x, tip.AnchoredPosition().y});
        Tip->SetEnabled(!IsFull());
    }
    m_nextShineFxPlayTimer = 0.0f;
}

void ImageProgressBar::ShowSecondFill(float v2)
{
    if (!Fg2)
        return;
    const bool shown = v2 >= 0.0f;
    if (shown)
        Fg2->Image().SetFillAmount(v2);
    Fg2->Image().SetEnabled(shown);
    Fg2->SetEnabled(shown);
}

void ImageProgressBar::Update()
{
    if (LoopShineFxWhenFull && ShineFx && IsFull())
        UpdateShine();
    if (ShowBlingFxWhenFull && BlingFx)
        UpdateBling();
}

void ImageProgressBar::UpdateShine()
{
    constexpr float SweepSeconds = 1.0f;
    // Unscaled, so that the sweeps go on at the same pace when game time is slowed or stopped.
    m_nextShineFxPlayTimer -= Engine::Time::UnscaledDelta();
    if (m_nextShineFxPlayTimer > 0.0f)
        return;
    ShineFx->Play(SweepSeconds, !IsVertical, IsVertical ? 1.0f : 0.5f);
    m_nextShineFxPlayTimer = SweepSeconds;
}

void ImageProgressBar::UpdateBling()
{
    // Plays only on the change to full. The flag also follows the bar back down, so filling it
    // again plays the effect again.
    if (IsFull() && !m_blingFxPlayed)
        ParticleEffectUtils::ResetAndPlayParticleSystem(BlingFx.Get());
    m_blingFxPlayed = IsFull();
}

} // namespace View
