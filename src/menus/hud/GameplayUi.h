/*
 * Declares the HUD's side of IGameplayUi, through which gameplay views reach the interface without
 * including the HUD. It has no fields, so the calls share no state in this object.
 */
#pragma once

#include "presentation/views/IGameplayUi.h"

namespace View
{

/// Passes what the gameplay view asks for to the Binder's HUD and menus.
class GameplayUi final : public IGameplayUi
{
public:
    void ReserveStatusIndicator(GameLogic::Character& character) override;
    void ReleaseStatusIndicator(GameLogic::Character& character) override;
    // Does nothing for a character without a status indicator, as do the next two.
    void RefreshHp(GameLogic::Character& character, bool instant) override;
    void RefreshAmmo(GameLogic::Character& character) override;
    void RefreshVisibility(GameLogic::Character& character) override;

    void ReserveCharacterMarker(CharacterView& view) override;
    void ReserveCollectibleMarker(CollectibleView& view) override;
    void ReleaseCharacterMarker(CharacterView& view) override;
    void ReleaseCollectibleMarker(CollectibleView& view) override;

    void ReconstructSkillButtons() override;
    void ShowCombatText(const CombatTextRequest& request) override;
    void PlayDamageFlash() override;
    // Opens nothing while menus or transitions are busy.
    void TryOpenPowerupCeremony(bool isStarter) override;
};

} // namespace View
