/*
 * Forwards the gameplay side's requests to the HUD, its status indicators, the damage flash and
 * the powerup menu. Nothing is stored here: the HUD is fetched from the Binder on each call, so it
 * must be bound before the first one. Requests about a character look up its status indicator,
 * while marker requests go through the HUD's pool of arrows.
 */
#include "menus/hud/GameplayUi.h"

#include "core/layers/Binder.h"
#include "core/settings/RuntimeTweakables.h"
#include "menus/frame/MenuSystem.h"
#include "menus/hud/GameplayHud.h"
#include "menus/hud/widgets/OobMarkerCell.h"
#include "menus/hud/widgets/StatusIndicators.h"
#include "menus/powerups/PowerupSelectionCeremony.h"
#include "presentation/flow/TransitionSystem.h"
#include "ui/animation/ImageFlashEffect.h"
#include "ui/layer/Binder.h"

namespace View
{
namespace
{

GameplayHud& Hud()
{
    return *Binder::GameplayHud;
}

// Null when the character has no indicator; the refresh methods below then do nothing.
StatusIndicator* IndicatorOf(const GameLogic::Character& character)
{
    return Hud().StatusIndicators->GetIndicator(character);
}

} // namespace

void GameplayUi::ReserveStatusIndicator(GameLogic::Character& character)
{
    Hud().StatusIndicators->ReserveStatusIndicator(character);
}

void GameplayUi::ReleaseStatusIndicator(GameLogic::Character& character)
{
    Hud().StatusIndicators->ReleaseStatusIndicator(character);
}

void GameplayUi::RefreshHp(GameLogic::Character& character, bool instant)
{
    if (StatusIndicator* indicator = IndicatorOf(character))
        indicator->RefreshHp(instant);
}

void GameplayUi::RefreshAmmo(GameLogic::Character& character)
{
    if (StatusIndicator* indicator = IndicatorOf(character))
        indicator->RefreshAmmo(1.0f);
}

void GameplayUi::RefreshVisibility(GameLogic::Character& character)
{
    if (StatusIndicator* indicator = IndicatorOf(character))
        indicator->RefreshVisibility();
}

// The caller decides whether the view deserves an arrow: the visibility settings and the team
// check of ReconstructOobMarkers aren't applied here. This overload of Initialize uses the hostile
// colours.
void GameplayUi::ReserveCharacterMarker(CharacterView& view)
{
    Hud().ReserveOobMarker().Initialize(view);
}

// Uses the friendly colours. The arrow keeps its target until ReleaseCollectibleMarker or a
// rebuild of the markers clears it.
void GameplayUi::ReserveCollectibleMarker(CollectibleView& view)
{
    Hud().ReserveOobMarker().Initialize(view);
}

void GameplayUi::ReleaseCharacterMarker(CharacterView& view)
{
    Hud().ReleaseOobMarker(view);
}

void GameplayUi::ReleaseCollectibleMarker(CollectibleView& view)
{
    Hud().ReleaseOobMarker(view);
}

void GameplayUi::ReconstructSkillButtons()
{
    Hud().ReconstructSkillButtons();
}

void GameplayUi::ShowCombatText(const CombatTextRequest& request)
{
    using Mode = CombatTextMenu::AnimationMode;
    // No payload is passed, so the cell carries none. Of the four animation modes, only the two
    // upward ones can be asked for this way.
    Hud().ShowCombatText(request.ScreenPosition, request.Text, request.FontSize, request.Color, request.Duration,
                         request.Speed, request.Bounces ? Mode::UpwardWithBounce : Mode::Upwards);
}

void GameplayUi::PlayDamageFlash()
{
    // Read at each flash, so a changed value shows from the next one on.
    const App::RuntimeTweakables& tuning = *App::Binder::RuntimeTweakables;
    Hud().DamageFlash->Play(tuning.DamageFlashFullscreenColor, tuning.DamageFlashFullscreenEntryDuration,
                            tuning.DamageFlashFullscreenExitDuration, tuning.DamageFlashFullscreenEntryEasing,
                            tuning.DamageFlashFullscreenExitEasing);
}

void GameplayUi::TryOpenPowerupCeremony(bool isStarter)
{
    // A request made while a menu is still settling or a transition runs is dropped: it isn't
    // queued, and the caller isn't told.
    if (Binder::MenuSystem->IsSettled() && !Binder::TransitionSystem->InTransition())
        PowerupSelectionCeremony::Open({.IsStarter = isStarter});
}

} // namespace View
