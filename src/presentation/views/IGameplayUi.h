#pragma once

#include "core/Prelude.h"

#include <string>

namespace GameLogic
{
class Character;
}

namespace View
{

class CharacterView;
class CollectibleView;

/// A damage number.
struct CombatTextRequest
{
    Vector2 ScreenPosition;
    std::string Text;
    int FontSize = 0;
    ::Color Color;
    /// Seconds.
    float Duration = 0.0f;
    float Speed = 0.0f;
    /// It bounces on its way up.
    bool Bounces = false;
};

/// All that the gameplay view asks of the HUD and the menus. Without one, a fight is shown bare.
/// Refreshing or releasing what a character or view does not have does nothing.
class IGameplayUi
{
public:
    virtual ~IGameplayUi() = default;

    virtual void ReserveStatusIndicator(GameLogic::Character& character) = 0;
    virtual void ReleaseStatusIndicator(GameLogic::Character& character) = 0;
    virtual void RefreshHp(GameLogic::Character& character, bool instant) = 0;
    /// As full.
    virtual void RefreshAmmo(GameLogic::Character& character) = 0;
    virtual void RefreshVisibility(GameLogic::Character& character) = 0;

    // The markers at the screen's edge for what is out of sight.
    virtual void ReserveCharacterMarker(CharacterView& view) = 0;
    virtual void ReserveCollectibleMarker(CollectibleView& view) = 0;
    virtual void ReleaseCharacterMarker(CharacterView& view) = 0;
    virtual void ReleaseCollectibleMarker(CollectibleView& view) = 0;

    virtual void ReconstructSkillButtons() = 0;
    virtual void ShowCombatText(const CombatTextRequest& request) = 0;
    /// The hero was hit.
    virtual void PlayDamageFlash() = 0;

    /// Asked every frame while a choice is owed. It does nothing while a menu is open or changing, or while a
    /// transition is running or queued.
    virtual void TryOpenPowerupCeremony(bool isStarter) = 0;
};

} // namespace View
