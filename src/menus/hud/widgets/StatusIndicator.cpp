/*
 * Draws the floating bars and prompt of one character and keeps them in place over him. Attach
 * must come first: it binds the character and his view and resets what the indicator shows. After
 * that, hit points are pushed in through RefreshHp, while LateUpdate moves the indicator and eases
 * the ammo bar, but only while m_isVisible is set. RefreshVisibility works that flag out again
 * from the character's team, rank and health and from the hero's target.
 */
#include "menus/hud/widgets/StatusIndicator.h"

#include "content/characters/AiTemplate.h"
#include "core/layers/Binder.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "gameplay/ai/DefaultEnemyAi.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuSystem.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/views/GameplayView.h"
#include "ui/layer/Binder.h"
#include "ui/widgets/ImageProgressBar.h"

#include <fmt/format.h>

namespace View
{
namespace
{

constexpr float HealingSeconds = 1.0f;
// The two speeds are multiplied by the frame time in RefreshAmmo: at 60 frames a second, a frame
// closes a third of the gap while draining and a sixth while filling.
constexpr float AmmoDrainSpeed = 20.0f;
constexpr float AmmoFillSpeed = 10.0f;
constexpr float AiStateInterval = 0.05f;

template <typename State>
std::string_view NameOf(std::optional<State> state)
{
    // A machine without a current state gives an empty name, so the other name keeps its own line
    // in the text.
    return state ? EnumName(*state) : "";
}

std::string DescribeAi(const GameLogic::DefaultEnemyAi& ai)
{
    const auto movement = ai.Movement.MovementStateMachine().CurrentState();
    std::string text = fmt::format("{}\n{}", NameOf(ai.StateMachine().CurrentState()), NameOf(movement));
    // An empty optional never equals Pattern, so the template's MovementPattern is read only in
    // the state that uses it.
    if (movement == GameLogic::EnemyMovement::State::Pattern)
        text += fmt::format(" ({})", EnumName(ai.Character.Template->AiTemplate->MovementPattern->Type));
    return text;
}

} // namespace

REGISTER_COMPONENT(StatusIndicator);

void StatusIndicator::Describe(Fields& fields)
{
    fields("HpBar", HpBar);
    fields("AmmoBar", AmmoBar);
    fields("PromptText", PromptText);
}

void StatusIndicator::Attach(GameLogic::Character& character)
{
    m_character = &character;
    m_targetCharacterView = Binder::GameplayView->GetCharacterView(&character);
    // Stored once only: RefreshAmmo paints the bar white during a reload, and a reused indicator
    // could otherwise take that white for its own colour.
    if (!m_origAmmoBarFgColor)
        m_origAmmoBarFgColor = AmmoBar->Fg->GetColor();

    HpBar->Fg->SetColor(character.IsInHeroTeam() ? HpBarGreen : HpBarRed);
    AmmoBar->Owner().SetActive(character.IsMainHero && character.GetReloadDuration() > 0.0f);
    RefreshHp(true);
    RefreshAmmo(1.0f);
    // RefreshAmmo writes the prompt only for the main hero, so text left by an earlier character
    // has to be cleared here. If the hero is reloading, the next RefreshAmmo finds the prompt
    // disabled and puts the word back.
    ShowPromptText("");
}

void StatusIndicator::RefreshHp(bool instant)
{
    UpdateHpBar(static_cast<float>(m_character->GetCurrentHpNormalized0100()) / 100.0f, instant);
    RefreshVisibility();
}

void StatusIndicator::UpdateHpBar(float targetV, bool instant) const
{
    // The comparison is with what the bar shows now: from 0.4 to 0.7 it eases over a second, from
    // 0.7 to 0.4 it jumps.
    if (!instant && targetV >= HpBar->GetNormalizedValue())
        HpBar->AnimateToNormalizedValue(targetV, HealingSeconds, Easing::Function::OUT_EXPO);
    else
        HpBar->SetNormalizedValue(targetV);
}

void StatusIndicator::RefreshAmmo(float dt)
{
    const bool reloading = m_character->IsReloading();
    // During a reload the text is set only if the prompt is off, not again on each frame.
    if (m_character->IsMainHero && !(reloading && PromptText->IsEnabled()))
        ShowPromptText(reloading ? "Reloading.." : "");
    AmmoBar->Fg->SetColor(reloading ? Colors::White : m_origAmmoBarFgColor.value());

    const float target =
        reloading ? m_character->GetReloadTimer().GetProgressNormalized01() : m_character->GetAmmoCountNormalized01();
    // With a frame time of 0.01, a bar at 1.0 with a target of 0.5 drains by a factor of 0.2 to
    // 0.9; one at 0.5 with a target of 1.0 fills by 0.1 to 0.55.
    const float fill = AmmoBar->GetNormalizedValue();
    AmmoBar->SetNormalizedValue(Engine::Lerp(fill, target, dt * (target < fill ? AmmoDrainSpeed : AmmoFillSpeed)));
}

void StatusIndicator::ShowPromptText(std::string_view text) const
{
    PromptText->SetText(text);
    PromptText->SetEnabled(!text.empty());
}

void StatusIndicator::RefreshVisibility()
{
    const GameLogic::Character* hero = m_character->ActiveGameplay->MainHero;
    const bool isAimedAt = hero && hero->TargetCharacter == m_character;
    SetVisibility(m_character->IsInHeroTeam() || isAimedAt || m_character->IsBossOrElite() ||
                  !m_character->IsAtFullHp());
}

void StatusIndicator::SetVisibility(bool visible)
{
    m_isVisible = visible;
    for (const ImageProgressBar* bar : {&*HpBar, &*AmmoBar})
    {
        bar->Bg->SetEnabled(visible);
        bar->Fg->SetEnabled(visible);
    }
    PromptText->SetEnabled(visible && !PromptText->GetText().empty());
    // LateUpdate skips hidden indicators, so the position may be stale; it is brought up to date
    // before the bar is seen.
    if (visible)
        FollowCharacter();
}

void StatusIndicator::LateUpdate()
{
    if (!m_isVisible || !m_character || !FollowCharacter())
        return;
    if (AmmoBar->Owner().IsActiveSelf())
        RefreshAmmo(Engine::Time::Delta());
    if (App::Binder::RuntimeTweakables->StatusIndicatorShowEnemyAiDebugInfo && m_character->IsInEnemyTeam())
        ShowAiState();
}

bool StatusIndicator::FollowCharacter() const
{
    if (!m_targetCharacterView || !Binder::GameplayView || !Binder::MenuSystem)
        return false;
    const Engine::Camera& worldCamera = *Binder::GameplayView->GameplayCamera->Camera;
    const Vector2 onScreen = worldCamera.WorldToScreenPoint(m_targetCharacterView->GetTransform().Position());

    RectTransform& rect = RectTransform::Of(Owner());
    const std::optional<Vector3> feet = ScreenPointToWorldPoint(rect, onScreen, &Binder::MenuSystem->MenuCamera());
    if (!feet)
        return false;
    // The position is set afresh on each call, so the offset added next does not build up from
    // frame to frame.
    GetTransform().SetPosition(*feet);
    rect.SetAnchoredPosition(rect.AnchoredPosition() +
                             App::Binder::RuntimeTweakables->StatusIndicatorAnchoredPositionOffset);
    return true;
}

void StatusIndicator::ShowAiState()
{
    // Unscaled time keeps the text refreshing at the same pace when the game is slowed down.
    m_debugStatusTimer -= Engine::Time::UnscaledDelta();
    const auto* ai = dynamic_cast<const GameLogic::DefaultEnemyAi*>(m_character->Ai);
    if (m_debugStatusTimer > 0.0f || !ai)
        return;
    m_debugStatusTimer = AiStateInterval;
    ShowPromptText(DescribeAi(*ai));
}

} // namespace View
