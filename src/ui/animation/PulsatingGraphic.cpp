/*
 * Builds a second graphic beside the target once, in Awake, then has a coroutine grow and fade it.
 * Enabling the component or calling Play starts that coroutine; Stop ends it and switches the copy
 * off. Each cycle reads the target's look and place afresh, so a change to the target shows from
 * the next cycle on. Play and OnEnable share m_playQueued, which carries a request made while the
 * component is off.
 */
#include "ui/animation/PulsatingGraphic.h"

#include "core/settings/Layers.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/text/Text.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(PulsatingGraphic);

void PulsatingGraphic::Describe(Fields& fields)
{
    fields("TargetImage", TargetImage);
    fields("TargetText", TargetText);
    fields("HideTarget", HideTarget);
    fields("MAX_SCALE", MAX_SCALE);
    fields("ANIMATION_DURATION", ANIMATION_DURATION);
    fields("WAIT_BETWEEN_CYCLES", WAIT_BETWEEN_CYCLES);
    fields("EASING", EASING);
    fields("LOOPING", LOOPING);
    fields("PLAY_ON_AWAKE", PLAY_ON_AWAKE);
}

Engine::Graphic* PulsatingGraphic::Target() const
{
    return TargetText ? static_cast<Engine::Graphic*>(TargetText.Get()) : TargetImage.Get();
}

void PulsatingGraphic::Awake()
{
    Engine::Graphic* target = Target();
    if (!target)
        return;

    SceneObject& copy = Engine::CreateObject(target->Owner().Name() + "-duplicate");
    // Stays off until the first cycle has something to show.
    copy.SetActive(false);
    copy.SetLayer(App::Layers::Get().Ui);
    copy.AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
    m_duplicate = {.Graphic = &AddGraphicTo(copy), .Group = &copy.AddComponent<Engine::CanvasGroup>()};
    // The copy overlaps the target and must not take pointer hits meant for it.
    m_duplicate.Group->SetInteractable(false);
    m_duplicate.Group->SetBlocksRaycasts(false);

    copy.GetTransform().SetParent(target->GetTransform().Parent());
    // Taking the target's own index puts the copy just before it among the siblings, and so behind
    // it.
    copy.GetTransform().SetSiblingIndex(target->GetTransform().SiblingIndex());
    // Only the graphic is switched off. It still serves CopyTarget as the model.
    if (HideTarget)
        target->SetEnabled(false);
}

void PulsatingGraphic::OnEnable()
{
    if (PLAY_ON_AWAKE || m_playQueued)
        Play();
}

void PulsatingGraphic::OnDestroy()
{
    // The copy hangs under the target's parent, so it need not go when this component's object
    // does.
    if (m_duplicate.Graphic)
        Engine::Destroy(m_duplicate.Graphic->Owner());
}

void PulsatingGraphic::Play()
{
    Stop();
    // Must follow Stop, which clears the flag.
    m_playQueued = !IsActiveAndEnabled();
    if (m_duplicate.Graphic && !m_playQueued)
        m_masterAnimationRoutine = StartRoutine(Pulsate());
}

void PulsatingGraphic::Stop()
{
    StopRoutine(m_masterAnimationRoutine);
    m_playQueued = false;
    ShowCopy(false);
}

void PulsatingGraphic::SetImageSprite(const std::shared_ptr<Engine::Sprite>& sprite)
{
    TargetImage->SetSprite(sprite);
    // Reaches a cycle already under way, which CopyTarget would not do before the next one. A text
    // copy fails the cast and is left alone.
    if (auto* copy = dynamic_cast<Engine::Image*>(m_duplicate.Graphic.Get()))
        copy->SetSprite(sprite);
}

Engine::Graphic& PulsatingGraphic::AddGraphicTo(SceneObject& copy) const
{
    // A text wins when both targets are set, as in Target(), so the copy's type matches the
    // graphic it is modelled on.
    if (!TargetText)
        return copy.AddComponent<Engine::Image>();

    // The shadow is read just this once; CopyTarget does not refresh it.
    if (const auto* original = TargetText->Owner().GetComponent<Engine::Shadow>())
    {
        auto& shadow = copy.AddComponent<Engine::Shadow>();
        shadow.SetEffectColor(original->EffectColor());
        shadow.SetEffectDistance(original->EffectDistance());
        shadow.SetUseGraphicAlpha(original->UsesGraphicAlpha());
    }
    return copy.AddComponent<Engine::Text>();
}

void PulsatingGraphic::CopyTarget() const
{
    Engine::Graphic& copy = *m_duplicate.Graphic;
    if (auto* text = dynamic_cast<Engine::Text*>(&copy))
    {
        text->SetText(TargetText->GetText());
        text->Format() = TargetText->Format();
    }
    else if (auto* image = dynamic_cast<Engine::Image*>(&copy))
    {
        image->SetSprite(TargetImage->GetSprite());
        image->Format() = TargetImage->Format();
    }
    copy.SetColor(Target()->GetColor());
    copy.SetMaterial(Target()->GetMaterial());

    const RectTransform& original = Target()->GetRect();
    copy.GetRect().SetAnchors(original.AnchorMin(), original.AnchorMax());
    copy.GetRect().SetPivot(original.Pivot());
    copy.GetRect().SetSizeDelta(original.SizeDelta());
    copy.GetRect().SetAnchoredPosition(original.AnchoredPosition());
    // The scale is left out because Pulsate sets it on this same object.
    copy.GetTransform().SetLocalRotation(original.GetTransform().LocalRotation());
}

void PulsatingGraphic::ShowCopy(bool shown) const
{
    if (m_duplicate.Graphic)
        m_duplicate.Graphic->Owner().SetActive(shown);
}

Routine PulsatingGraphic::Pulsate()
{
    const auto show = [this](float progress)
    {
        // With MAX_SCALE at 1.3, an eased value of 0.5 gives an alpha of 0.5 and a scale of 1.15.
        // The unclamped lerp lets an easing that overshoots go past MAX_SCALE.
        const float eased = Easing::Apply(progress, EASING);
        m_duplicate.Group->SetAlpha(1.0f - eased);
        m_duplicate.Group->GetTransform().SetLocalScale(Vector3(Engine::LerpUnclamped(1.0f, MAX_SCALE, eased)));
    };

    do
    {
        // Also lets a new target be laid out before it is copied.
        co_yield NextFrame{};
        ShowCopy(true);
        CopyTarget();
        co_yield RealTime::CountDown(ANIMATION_DURATION, show);
        // CountDown does not promise a step at 1, so a faint copy could otherwise linger through
        // the wait.
        m_duplicate.Group->SetAlpha(0.0f);
        co_yield RealTime::Delay(WAIT_BETWEEN_CYCLES);
    } while (LOOPING);
    ShowCopy(false);
}

} // namespace View
