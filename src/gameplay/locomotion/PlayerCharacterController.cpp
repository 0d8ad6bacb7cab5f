/*
 * Decides when the main hero may fire and what follows when his ammo runs out. An attack that ends
 * at zero ammo either starts a reload at once or arms one of two timers, and a later tick turns
 * the expired timer into a reload or a switch to the next hero. Both timers stand still while he
 * is moved externally.
 */
#include "gameplay/locomotion/PlayerCharacterController.h"

#include "content/ConfigGameplay.h"
#include "content/characters/ConfigHeroes.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

using namespace Config::ConfigGameplay;

void PlayerCharacterController::TickLogic(float dt)
{
    // True just on the tick that crosses zero: 0.01 left and a dt of 0.02 give -0.01, and later
    // ticks fail the first test.
    const auto runsOut = [dt](float& timer) { return timer > 0.0f && (timer -= dt) <= 0.0f; };
    if (!Character->IsMovedExternally())
    {
        if (runsOut(m_heroAutoReloadTimer))
            Character->StartReloading();
        if (runsOut(m_heroAutoSwitchTimer))
            SwitchToNextHero();
    }
    AbstractCharacterController::TickLogic(dt);
}

void PlayerCharacterController::SwitchToNextHero() const
{
    ActiveGameplay& room = *Character->ActiveGameplay;
    // The modulo wraps the last hero to the first: with 3 heroes, index 2 gives 0.
    room.TrySwitchMainHero((room.MainHero->GetHeroIdx() + 1) % static_cast<int>(Config::ConfigHeroes::Heroes().size()),
                           false);
}

bool PlayerCharacterController::WantsToAttack() const
{
    if (!HeroAutomaticShooting)
        return Character->ActiveGameplay->PlayerInputAimButtonPressed;
    return !(HeroShootOnlyWhenStationary && IsMoving()) && Character->HasValidTargetCharacterForAttack(false);
}

bool PlayerCharacterController::CanStartAttacking(bool allowOngoingAttacking, bool ignoreRotation) const
{
    if (!IsWeaponReady(allowOngoingAttacking) || (HeroShootOnlyWhenStationary && IsMoving()))
        return false;
    // With no target there is nothing to turn to, so the setting alone decides.
    if (!Character->HasValidTargetCharacterForAttack(false))
        return !HeroShootOnlyWhenTargetLocked;
    return ignoreRotation || Character->IsRotatedEnoughForAttack(Character->TargetCharacter->Position());
}

void PlayerCharacterController::OnAttackingEnded()
{
    if (!Character->IsAtZeroAmmo())
        return;
    if (HeroAutoSwitchEnabled)
        m_heroAutoSwitchTimer = HeroAutoSwitchDelay;
    else if (Character->GetReloadDuration() <= 0.0f)
        Character->StartReloading();
    else
        m_heroAutoReloadTimer = HeroAutoReloadDelay;
}

float PlayerCharacterController::GetMaxMovementSpeed() const
{
    const CharacterTemplate& hero = *Character->Template;
    return std::max(
        {hero.MovementSpeedDefault, hero.MovementSpeedPursue, hero.MovementSpeedAttack, Character->GetMovementSpeed()});
}

} // namespace GameLogic
