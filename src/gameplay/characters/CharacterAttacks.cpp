/*
 * Drives an attack as a state machine and keeps the ammo of the weapon slots. TickAttacking runs
 * the step for the current phase; the step returns the phase to enter, from Prepare through
 * Warmup, ShotStart and ShotExecute to ShotCooldown, and from there back to ShotStart or out. The
 * steps share the equipped weapon, the shot counters and the locked target, so PrepareAttack has
 * to equip before it reads anything from the weapon. Reloading runs apart from this, on one timer
 * for each slot.
 */
#include "core/extensions/VectorExtensions.h"
#include "core/math/MathUtil.h"
#include "gameplay/characters/Character.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"

namespace GameLogic
{
namespace
{

/// However short the attack, its slower walk lasts this long.
constexpr float MovementPenaltySeconds = 0.2f;

} // namespace

bool Character::CanStartAttacking(bool allowOngoingAttacking, bool ignoreRotation) const
{
    return !PreventAttacking && Controller->CanStartAttacking(allowOngoingAttacking, ignoreRotation);
}

void Character::StartAttacking()
{
    if (IsAttacking())
        return;
    ChangeAttackPhase(AttackPhase::Prepare);
    HasPerformedAction = true;
}

void Character::EndAttacking()
{
    if (!IsAttacking())
        return;
    CurrentAttackPhase = AttackPhase::None;
    RefreshAttackLocking();
    Controller->OnAttackingEnded();
}

void Character::ChangeAttackPhase(AttackPhase phase)
{
    // Prepare is handled within this call, so an attack begins without waiting for the next tick;
    // setting the same phase again does nothing.
    if (std::exchange(CurrentAttackPhase, phase) != phase)
        TickAttacking();
}

// Phases whose time is up follow one another within the call.
void Character::TickAttacking()
{
    // Prepare ignores the timer, which may still hold time from an earlier attack.
    while (CurrentAttackPhase == AttackPhase::Prepare || (IsAttacking() && AttackPhaseTimer.IsAtZero()))
    {
        const AttackPhase phase = CurrentAttackPhase;
        const AttackPhase next = phase == AttackPhase::Prepare       ? PrepareAttack()
                                 : phase == AttackPhase::Warmup      ? BeginShot()
                                 : phase == AttackPhase::ShotStart   ? LoadShot()
                                 : phase == AttackPhase::ShotExecute ? ExecuteShot()
                                                                     : FinishCooldown();
        // What the step caused may have ended the attack.
        if (CurrentAttackPhase == phase)
            CurrentAttackPhase = next;
    }
}

AttackPhase Character::PrepareAttack()
{
    // Slot 1 gets an even chance only once a shot has been counted and a second weapon exists;
    // otherwise slot 0 is taken.
    const bool hasChoice = ShotCounter >= 1 && Template->Weapons.size() >= 2;
    // Interrupting here would end the very attack that is being prepared.
    EquipWeapon(hasChoice && App::MathUtil::Proc0100(50, Random()) ? 1 : 0, false, false);
    AttackMovementSpeedPenaltyTimer.Reset(MovementPenaltySeconds);
    // A minimum of 3 with 2 rounds left gives 2 shots. Without a minimum the hero gets one, and
    // others empty the clip.
    if (EquippedWeapon->MinimumShots >= 1)
        ShotsRemaining = std::min(EquippedWeapon->MinimumShots, GetAmmoCount());
    else
        ShotsRemaining = IsMainHero ? 1 : std::max(1, GetAmmoCount());

    AttackPhaseTimer.Reset(GetWeaponWarmupDuration());
    RefreshAttackLocking();
    // Listeners are told the new phase while CurrentAttackPhase still holds the old one;
    // TickAttacking stores it after the return.
    Binder::EventBus->CharacterAttackStep(*this, AttackPhase::Warmup);
    return AttackPhase::Warmup;
}

AttackPhase Character::BeginShot()
{
    AttackPhaseTimer.Reset(GetAttackContactTime());
    Binder::EventBus->CharacterAttackStep(*this, AttackPhase::ShotStart);
    return AttackPhase::ShotStart;
}

AttackPhase Character::LoadShot()
{
    if (EquippedWeapon->RecoilForce > 0.0f && (EquippedWeapon->ApplyRecoilDuringMovement || !IsMoving()))
        AddExternalForce(Forward() * -EquippedWeapon->RecoilForce);
    ConsumeAmmo();
    ++ShotCounter;
    ComposeShot();
    // The timer is left at zero, so ExecuteShot follows in the same TickAttacking call.
    return AttackPhase::ShotExecute;
}

AttackPhase Character::ExecuteShot()
{
    bool fired = true;
    if (EquippedWeapon->IsRangedWeapon())
        FireProjectile();
    else
        fired = Strike();
    // Lowered only after firing, because the muzzle and spread code counts the projectile being
    // fired as still remaining. The last projectile of a shot uses up one of ShotsRemaining.
    if (--ShotProjectilesRemaining <= 0 && ShotsRemaining > 0)
        --ShotsRemaining;

    const App::MinMax& interval = EquippedWeapon->ShotParams.ProjectileInterval;
    // With no interval the timer stays at zero, and the loop in TickAttacking fires the next
    // projectile at once. A strike without a valid target cuts the shot short and goes to cooldown
    // without a ShotExecute event.
    const bool goesOn = fired && ShotProjectilesRemaining > 0;
    // Projectiles that leave together make one event.
    if (goesOn && interval.Min <= 0.0f)
        return AttackPhase::ShotExecute;
    if (goesOn)
        AttackPhaseTimer.Reset(interval.GetRandom(Random()));
    if (fired)
        Binder::EventBus->CharacterAttackStep(*this, AttackPhase::ShotExecute);
    if (goesOn)
        return AttackPhase::ShotExecute;

    RefreshAttackLocking();
    AttackPhaseTimer.Reset(GetAttackInterval());
    Binder::EventBus->CharacterAttackStep(*this, AttackPhase::ShotCooldown);
    return AttackPhase::ShotCooldown;
}

AttackPhase Character::FinishCooldown()
{
    // A burst goes on while rounds are left, whatever the character now wants; beyond it, another
    // shot has to be wanted. BeginShot skips PrepareAttack, so weapon and warmup are not renewed.
    if ((ShotsRemaining > 0 && GetAmmoCount() > 0) || (WantsToAttack() && CanStartAttacking(true, false)))
        return BeginShot();
    EndAttacking();
    return AttackPhase::None;
}

void Character::Interrupt()
{
    EndAttacking();
    if (IsExecutingSkill())
        EndSkills();
}

void Character::RefreshAttackLocking()
{
    const bool isAiming = IsAttacking() && CurrentAttackPhase != AttackPhase::ShotCooldown;
    AttackLockedCharacter = isAiming && HasValidTargetCharacterForAttack(false) ? TargetCharacter : nullptr;
    // A fresh lock makes the points kept by LetGoOf stale; zero means that there is none.
    AttackLockedCharacterCenterPtOnDeath = {};
    AttackLockedCharacterGroundPtOnDeath = {};
}

Vector3 Character::GetDesiredForwardWhileAttacking() const
{
    const Vector3 aim =
        AttackLockedCharacter ? AttackLockedCharacter->Position() : AttackLockedCharacterGroundPtOnDeath;
    return IsZero(aim) ? Forward() : App::XzVector3DirectionTo(Position(), aim);
}

float Character::GetAttackInterval() const
{
    const float interval = EquippedWeapon->AttackInterval;
    // The bonus raises the rate, not the interval: 0.5 s is 2 attacks a second, 50 percent more is
    // 3, which gives 0.33 s. Zero or less is handed back to avoid the division.
    return interval <= 0.0f ? interval : 1.0f / AddPercent(1.0f / interval, PowerupModifier(PowerupType::Bulletstorm));
}

void Character::EquipWeapon(int idx, bool interrupt, bool tryAutoReload)
{
    if (interrupt)
        EndAttacking();
    if (tryAutoReload && ShouldAutoReload(idx))
        StartReloading(idx);
    EquippedWeapon = Template->Weapons.at(idx);
    m_equippedSlot = idx;
}

float Character::GetAmmoCountNormalized01() const
{
    const int clipSize = EquippedWeapon->ClipSize;
    return clipSize <= 0 ? 0.0f : Engine::Clamp01(static_cast<float>(GetAmmoCount()) / static_cast<float>(clipSize));
}

void Character::AlterAmmo(int idx, int change)
{
    AmmoCounts.at(idx) = std::max(GetAmmoCount(idx) + change, 0);
    Binder::EventBus->AmmoCountAltered(*this, idx);
}

void Character::ResetAmmo()
{
    for (int slot = 0; slot < std::ssize(AmmoCounts); ++slot)
    {
        EndReloading(slot);
        Binder::EventBus->AmmoCountAltered(*this, slot);
    }
}

void Character::StartReloading(int idx)
{
    const float duration = Template->Weapons.at(idx)->ReloadDuration;
    const int clipSize = GetClipSize(idx);
    if (clipSize <= 0 || duration <= 0.0f)
        return EndReloading(idx);
    const int missing = std::max(clipSize - GetAmmoCount(idx), 0);
    // Only the missing rounds cost time: 4 out of 10 at a duration of 2 s leave 0.8 s. Reset has
    // to come first, or it would undo the shortened time.
    ReloadTimers[idx].Reset(duration);
    ReloadTimers[idx].SetTimeRemaining(duration / static_cast<float>(clipSize) * static_cast<float>(missing));
}

void Character::EndReloading(int idx)
{
    ReloadTimers.at(idx).End();
    // The whole clip arrives at once, so ammo does not climb during a reload.
    AmmoCounts.at(idx) = GetClipSize(idx);
}

void Character::TickReloading(float dt)
{
    for (int slot = 0; slot < std::ssize(ReloadTimers); ++slot)
    {
        if (ReloadTimers[slot].Tick(dt))
            EndReloading(slot);
    }
}

bool Character::ShouldAutoReload(int idx) const
{
    return !IsInEnemyTeam() && !IsReloading(idx) && GetAmmoCount(idx) == 0;
}

int Character::GetFirstReloadedWeaponIdx(int exceptIdx) const
{
    for (int slot = 0; slot < std::ssize(ReloadTimers); ++slot)
    {
        if (slot != exceptIdx && !IsReloading(slot))
            return slot;
    }
    return -1;
}

} // namespace GameLogic
