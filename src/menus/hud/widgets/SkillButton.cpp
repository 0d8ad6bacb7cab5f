/*
 * Runs a skill button: cooldown ring, ready look, charge dots and input. Initialize binds a
 * character and skill, and Refresh then copies the skill's state to the visuals. Without manual
 * targeting the Button's click starts the skill. With it, the pointer handlers pass the press to
 * the HUD's skill stick and start the skill on release.
 */
#include "menus/hud/widgets/SkillButton.h"

#include "content/combat/ConfigSkills.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "menus/hud/GameplayHud.h"
#include "menus/hud/widgets/DotProgressBar.h"
#include "ui/input/CustomFloatingJoystick.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"
#include "ui/layer/SpriteResources.h"

namespace View
{
namespace
{

constexpr float LongestTapSeconds = 0.1f;
constexpr float FillSpeed = 20.0f;
constexpr Color DimmedIcon = Color::FromBytes(255, 255, 255, 100);

} // namespace

REGISTER_COMPONENT(SkillButton);

void SkillButton::Describe(Fields& fields)
{
    fields("Button", Button);
    fields("Icon", Icon);
    fields("ProgressBar", ProgressBar);
    fields("ReadyFx", ReadyFx);
    fields("Charges", Charges);
}

void SkillButton::Initialize(GameLogic::Character* character, GameLogic::SkillType skillType, GameplayHud& hud,
                             bool manualTargeting)
{
    m_character = GameLogic::CharacterRef(character);
    m_skillType = skillType;
    m_hud = &hud;
    m_manualTargeting = manualTargeting;

    Icon->SetSprite(Binder::SpriteResources->GetSprite(Config::ConfigSkills::GetSkillTemplate(skillType).Icon));
    // Initialize may run again on the same button; a leftover listener would start the skill twice
    // per click.
    Button->Clicked.Clear();
    // With manual targeting OnPointerUp calls OnClick itself, so no listener is added.
    if (!manualTargeting)
        Button->Clicked.Add(this, &SkillButton::OnClick);
    // Forced, since the flag may already be false while the visuals still show something else.
    SetReadyState(false, true);
    RefreshProgress(0.0f, 1.0f);
}

void SkillButton::Refresh(float dt)
{
    // Without a character the button dims and its ring empties.
    if (!Character())
    {
        SetReadyState(false);
        RefreshProgress(0.0f, dt);
        return;
    }

    const GameLogic::Skill& skill = Character()->GetSkillInstance(m_skillType);
    SetReadyState(!skill.IsOnCooldown());
    RefreshProgress(m_isReady ? 1.0f : skill.CooldownTimer.GetProgressNormalized01(), dt);
    if (!Charges)
        return;
    // A single charge needs no dots, as the ring already tells the same.
    Charges->Owner().SetActive(skill.ChargesTotal > 1);
    if (skill.ChargesTotal > 1)
        Charges->Reconstruct(skill.ChargesTotal, skill.ChargesRemaining);
}

void SkillButton::SetReadyState(bool ready, bool forceSet)
{
    if (std::exchange(m_isReady, ready) == ready && !forceSet)
        return;
    Icon->SetColor(ready ? Colors::White : DimmedIcon);
    if (ProgressBar)
        ProgressBar->SetColor(ready ? ReadyColor : LoadingColor);
    if (ReadyFx)
        ReadyFx->SetActive(ready);
}

void SkillButton::RefreshProgress(float v, float dt) const
{
    if (!ProgressBar)
        return;
    const float fill = ProgressBar->FillAmount();
    // Drops at once but rises smoothly. From 0.4 toward 1.0 with dt 0.01, the step is 0.2 of the
    // gap, giving 0.52.
    ProgressBar->SetFillAmount(v < fill ? v : Engine::Lerp(fill, v, FillSpeed * dt));
}

void SkillButton::OnClick()
{
    if (!Character())
        return;
    // Readiness isn't checked here but left to TryStartSkill, and the input event below is sent
    // whatever comes of it.
    Character()->TryStartSkill(m_skillType, GameLogic::Binder::GameplaySystem->PlayerInputSkillVector);
    Binder::EventBus->PlayerGameplayInput();
}

// Only time counts, not distance: a quick flick under 0.1 seconds is a tap too. Unscaled time
// keeps slow motion from stretching the limit.
bool SkillButton::IsStillATap() const
{
    return Engine::Time::UnscaledNow() - m_joystickPointerDownTime < LongestTapSeconds;
}

void SkillButton::OnPointerDown(const Engine::PointerEvent& event)
{
    if (!m_manualTargeting)
        return;
    Engine::PointerEvent centered = event;
    // The stick gets the press at the button's center, wherever on the button the finger landed.
    centered.Position = Engine::ScreenRectOf(RectTm()).Center();
    m_hud->VirtualJoystickSkill->OnPointerDown(centered);
    m_hud->SyncSkillJoystickState(true);
    m_joystickPointerDownTime = Engine::Time::UnscaledNow();
}

void SkillButton::OnDrag(const Engine::PointerEvent& event)
{
    if (!m_manualTargeting)
        return;
    m_hud->VirtualJoystickSkill->OnDrag(event);
    // The flag is true from the press on and turns false with the first drag after the tap time.
    m_hud->SyncSkillJoystickState(IsStillATap());
}

void SkillButton::OnPointerUp(const Engine::PointerEvent& event)
{
    if (!m_manualTargeting)
        return;
    // Letting go of the stick forgets the aim, so an aimed skill starts before that and a tapped one after.
    const bool tapped = IsStillATap();
    if (!tapped)
        OnClick();
    m_hud->VirtualJoystickSkill->OnPointerUp(event);
    m_hud->SyncSkillJoystickState(false);
    if (tapped)
        OnClick();
}

} // namespace View
