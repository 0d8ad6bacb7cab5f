/*
 * Works out health, damage and coin drops. DealDamage is the way in for a hit: Mitigate turns the
 * raw amount into the final one and notes immunity, dodge and critical hit in the context, then
 * health, coins and death follow, and the event goes out last with that same context. Enemies
 * start from their OnSpawn values and others from the core stats of their CharacterInstance, with
 * powerups added as percentages.
 */
#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "content/combat/ConfigCollectibles.h"
#include "content/powerups/PowerupTemplate.h"
#include "core/extensions/VectorExtensions.h"
#include "core/math/MathUtil.h"
#include "core/settings/ConfigApp.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

using namespace Config::ConfigGameplay;
using enum PowerupType;

/// A big enemy flings its coins further.
constexpr float BossCoinDistanceFactor = 1.5f;

} // namespace

std::int64_t Character::GetMaxHp() const
{
    return AddPercent(IsInEnemyTeam() ? MaxHpOnSpawn : CharacterInstance->GetHealthCoreStat(),
                      PowerupModifier(HealthBoost));
}

int Character::GetCurrentHpNormalized0100() const
{
    return App::MathUtil::InverseLerp0100(0, GetMaxHp(), CurrentHp);
}

// The weapon's multiplier counts twice, here and in the base; the game is balanced round that.
std::int64_t Character::GetWeaponDamage() const
{
    const auto multiplied = [this](std::int64_t damage)
    { return static_cast<std::int64_t>(EquippedWeapon->DamageMultiplier * static_cast<float>(damage)); };
    const std::int64_t base = IsInEnemyTeam() ? DamageOnSpawn : multiplied(CharacterInstance->GetAttackCoreStat());
    // With a core stat of 100, a multiplier of 1.5 and 20 percent of bonuses, the base is 150, the
    // bonus makes it 180 and the second multiplication 270.
    return multiplied(AddPercent(base, PowerupModifier(AttackBoost, Gunslinger) + CoinMagnetBonus()));
}

int Character::CoinMagnetBonus() const
{
    const PowerupTemplate* tier =
        IsMainHero ? HighestTierHeld({CoinMagnets5, CoinMagnets4, CoinMagnets3, CoinMagnets2, CoinMagnets1}) : nullptr;
    if (!tier)
        return 0;
    const int perPickup = PowerupModifier(CoinMagnets1, CoinMagnets2, CoinMagnets3, CoinMagnets4, CoinMagnets5);
    // At 2 percent a pickup, 30 pickups ask for 60; a cap of 50 on the highest tier held limits
    // that to 50.
    return std::min(perPickup * ActiveGameplay->CollectiblesActivatedDuringThisRound,
                    static_cast<int>(tier->ModifierCap));
}

int Character::GetCriticalHitChance() const
{
    return std::min(EquippedWeapon->CriticalHitChance + PowerupModifier(Sharpshooter), 100);
}

int Character::GetCriticalHitModifier() const
{
    return EquippedWeapon->CriticalHitModifier + PowerupModifier(Bullseye);
}

bool Character::IsImmuneToDamage() const
{
    const bool cheats = IsMainHero && Config::ConfigApp::CheatsEnabled() &&
                        (Config::ConfigApp::CheatHeroDamageImmunity ||
                         (EditorDebugParameters() && EditorDebugParameters()->DamageImmunity));
    return DamageImmunityTimer.HasTimeLeft() || cheats;
}

void Character::DealDamage(std::int64_t amount, DamageContext context)
{
    if (IsDead())
        return;
    amount = Mitigate(amount, context);
    CurrentHp = std::max<std::int64_t>(CurrentHp - amount, 0);
    HasReceivedDamage = true;

    // A dodged hit, or one met by immunity, comes back as 0 and must not start a new spell of
    // immunity.
    if (IsMainHero && amount > 0)
    {
        DamageImmunityTimer.Reset(HeroDamageImmunityDuration);
        DamageImmunityFromDashPlus = false;
    }
    if (IsMainHero)
        ActiveGameplay->PersistentData().HeroHp.at(GetHeroIdx()) = CurrentHp;

    // One coin a hit at most, however hard it was.
    if (IsBossOrElite() && CoinDrops > 0 && CurrentHp <= NextCoinDropHpThreshold)
    {
        DropCoin(BossCoinDistanceFactor, 0.0f);
        // At 1000 maximum health and 4 drops the threshold falls by 250 a coin. CoinDrops was
        // checked above, so the division is never by zero.
        NextCoinDropHpThreshold -= GetMaxHp() / CoinDrops;
    }
    if (CurrentHp == 0)
        Die();
    // Comes after Die, so listeners find ShouldDestroy already set on a fatal hit.
    Binder::EventBus->CharacterDealtDamage(*this, amount, context);
}

std::int64_t Character::Mitigate(std::int64_t amount, DamageContext& context) const
{
    context.Immune = IsImmuneToDamage();
    // Immunity is settled first, so that no hit is reported as both immune and dodged.
    context.Dodged = !context.Immune && App::MathUtil::Proc0100(GetDodgeChance(), Random());
    if (context.Immune || context.Dodged)
        return 0;

    // The console can ask for any number; this one leaves room for the percentages.
    constexpr std::int64_t MostDamage = std::numeric_limits<std::int64_t>::max() >> 16;
    // Resistance comes before the critical hit: 200 with 25 percent resistance is 150, and a
    // critical modifier of 100 percent then makes 300.
    amount = AddPercent(std::clamp(amount, -MostDamage, MostDamage), -PowerupModifier(Resistance));
    context.Critted =
        context.SourceCharacter && App::MathUtil::Proc0100(context.SourceCharacter->GetCriticalHitChance(), Random());
    if (context.Critted)
        amount = AddPercent(amount, context.SourceCharacter->GetCriticalHitModifier());
    // A hit that lands costs at least 1, even when the amount was zero or negative or resistance
    // took it all.
    return std::max<std::int64_t>(amount, 1);
}

void Character::Die()
{
    ShouldDestroy = true;
    if (IsInEnemyTeam())
        ActiveGameplay->LastKilledEnemyPos = Position();

    float delay = 0.0f;
    // The delay adds up, so coins appear one after another. Only minions pay here; bosses and
    // elites drop theirs in DealDamage.
    for (int coin = 0; IsMinion() && coin < CoinDrops; ++coin)
        DropCoin(1.0f, delay += CollectibleSpawnInterval.GetRandom(Random()));

    if (IsBoss())
    {
        WaveInstance& wave = *ActiveGameplay->GetCurrentWaveInstance();
        // The wave's index is moved to its end and waiting spawns are cleared before the living
        // enemies are killed, so that nobody follows the boss.
        wave.NextSpawnedCharacterIdx = wave.CountEnemiesTotal();
        ActiveGameplay->ClearDelayedSpawns();
        ActiveGameplay->KillAllEnemies();
    }
    if (IsMainHero)
        ActiveGameplay->ChangeGameplayState(GameplayState::HeroDeath);
}

void Character::DropCoin(float distanceFactor, float delay)
{
    using namespace Config::ConfigCollectibles;
    const Vector3 origin = App::ToXzVector3(Position());
    const Vector3 direction =
        ActiveGameplay->GetRandomOppositeDirection(origin, ActiveGameplay->MainHero->Position(), LootDropArcAngle);
    const float distance =
        GetCollectibleTemplate(CollectibleType::Coin)->SpawnRadius.GetRandom(Random()) * distanceFactor;
    ActiveGameplay->SpawnCollectible(CollectibleType::Coin, origin, origin + direction * distance, Axis::Forward,
                                     delay);
}

void Character::GainHp(std::int64_t amount)
{
    if (amount <= 0)
        return;
    // Saturating keeps a huge amount from wrapping to a negative before the cap applies.
    CurrentHp = std::min(App::MathUtil::SaturatingAdd(CurrentHp, amount), GetMaxHp());
    Binder::EventBus->HpGained(*this);
}

} // namespace GameLogic
