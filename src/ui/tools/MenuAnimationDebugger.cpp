/*
 * Replays a chosen menu animation on its own object from the same starting point each time. Awake
 * records the object's position, scale, rotation and alpha; Run stops what is playing, puts those
 * four back and starts the routine that ChosenAnimation builds from the current fields. Fields
 * changed between runs thus take effect at the next Run.
 */
#include "ui/tools/MenuAnimationDebugger.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/animation/MenuAnimations.h"

namespace View
{

REGISTER_COMPONENT(MenuAnimationDebugger);

void MenuAnimationDebugger::Describe(Fields& fields)
{
    fields("Type", Type);
    fields("Duration", Duration);
    fields("Easing", Easing);
    fields("ScaleStart", ScaleStart);
    fields("ScaleEnd", ScaleEnd);
    fields("Translation", Translation);
    fields("FromRotation", FromRotation);
    fields("ToRotation", ToRotation);
    fields.Handler("Run", &MenuAnimationDebugger::Run);
}

Engine::CanvasGroup& MenuAnimationDebugger::CanvasGroup() const
{
    // Added on first use, so that the fades have a group to work on even if the template has none.
    return Owner().GetOrAddComponent<Engine::CanvasGroup>();
}

// Calling this again makes the object's present state the new starting point, so it belongs to a
// moment when no animation is under way.
void MenuAnimationDebugger::Initialize()
{
    m_origAnchoredPos = RectTm().AnchoredPosition();
    m_origScale = GetTransform().LocalScale();
    m_origRotation = GetTransform().LocalRotation();
    m_origAlpha = CanvasGroup().Alpha();
}

void MenuAnimationDebugger::ResetToOriginalValues()
{
    RectTm().SetAnchoredPosition(m_origAnchoredPos);
    GetTransform().SetLocalScale(m_origScale);
    GetTransform().SetLocalRotation(m_origRotation);
    CanvasGroup().SetAlpha(m_origAlpha);
}

void MenuAnimationDebugger::Run()
{
    // Stopped before the reset, or a running animation could write over the restored values in a
    // later frame.
    StopAllRoutines();
    ResetToOriginalValues();
    StartRoutine(ChosenAnimation());
}

Routine MenuAnimationDebugger::ChosenAnimation() const
{
    using namespace MenuAnimations;
    const Target rect = &RectTm();
    const Group group = &CanvasGroup();
    switch (Type)
    {
    case AnimationType::FadeIn: return FadeIn(group, Duration, Easing);
    case AnimationType::FadeOut: return FadeOut(group, Duration, Easing);
    case AnimationType::RotateAndFadeIn:
        return RotateAndFadeIn(rect, group, Duration, Easing, FromRotation, ToRotation);
    case AnimationType::RotateAndFadeOut:
        return RotateAndFadeOut(rect, group, Duration, Easing, FromRotation, ToRotation);
    case AnimationType::Scale: return Scale(rect, Duration, Easing, ScaleStart, ScaleEnd);
    case AnimationType::ScaleAndFadeIn: return ScaleAndFadeIn(rect, group, Duration, Easing, ScaleStart, ScaleEnd);
    case AnimationType::ScaleAndFadeOut: return ScaleAndFadeOut(rect, group, Duration, Easing, ScaleStart, ScaleEnd);
    case AnimationType::ScaleAndRotateAndFadeIn:
        return ScaleAndRotateAndFadeIn(rect, group, Duration, Easing, ScaleStart, ScaleEnd, FromRotation, ToRotation);
    case AnimationType::ScaleAndRotateAndFadeOut:
        return ScaleAndRotateAndFadeOut(rect, group, Duration, Easing, ScaleStart, ScaleEnd, FromRotation, ToRotation);
    // The parameter order differs between these: Translate takes the translation before the easing
    // and the origin, TranslateAndScale takes it after both.
    case AnimationType::Translate: return Translate(rect, Duration, Translation, Easing, m_origAnchoredPos);
    case AnimationType::TranslateAndFadeIn:
        return TranslateAndFadeIn(rect, group, Duration, Translation, Easing, m_origAnchoredPos);
    case AnimationType::TranslateAndFadeOut:
        return TranslateAndFadeOut(rect, group, Duration, Translation, Easing, m_origAnchoredPos);
    case AnimationType::TranslateAndScale:
        return TranslateAndScale(rect, Duration, Easing, m_origAnchoredPos, Translation, ScaleStart, ScaleEnd);
    case AnimationType::TranslateAndScaleAndFadeOut:
        return TranslateAndScaleAndFadeOut(rect, group, Duration, Easing, m_origAnchoredPos, Translation, ScaleStart,
                                           ScaleEnd);
    }
    // Reached by a Type outside the enum's named values, as every named one returns above.
    return {};
}

} // namespace View
