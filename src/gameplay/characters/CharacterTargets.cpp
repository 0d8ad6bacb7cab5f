/*
 * Chooses targets and answers questions of range, arc and sight. The searches for a single enemy
 * rank ActiveGameplay's characters through Best, which puts off the costly sight test until a
 * candidate would win. TargetCharacter is the current choice, while AttackLockedCharacter is the
 * one that an attack under way aims at; LetGoOf releases both when a character leaves. Distance
 * limits differ between methods: some add the other's radius, and in some a limit of zero means
 * none.
 */
#include "content/ConfigGameplay.h"
#include "core/extensions/VectorExtensions.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

using namespace Config::ConfigGameplay;

constexpr float MeleeSightRadius = 0.1f;

/// The first of those accepted with the lowest rank, or null. Ranks are compared first: acceptance may cost a cast.
template <typename Rank, typename Accept>
Character* Best(const std::vector<Character*>& characters, Rank rank, Accept accept)
{
    Character* best = nullptr;
    std::invoke_result_t<Rank, const Character&> bestRank{};
    for (Character* character : characters)
    {
        // The strict comparison keeps the earlier character on a tie, and bestRank is not compared
        // until there is a best.
        if (const auto candidate = rank(*character); (!best || candidate < bestRank) && accept(*character))
        {
            best = character;
            bestRank = candidate;
        }
    }
    return best;
}

} // namespace

void Character::SetTargetCharacter(Character* target)
{
    Character* oldTarget = std::exchange(TargetCharacter, target);
    if (IsMainHero)
        Binder::EventBus->MainHeroTargetSwitch(oldTarget, target);
}

void Character::LetGoOf(const Character& leaving)
{
    if (TargetCharacter == &leaving)
        SetTargetCharacter(nullptr);
    if (AttackLockedCharacter == &leaving)
    {
        AttackLockedCharacter = nullptr;
        // The leaving character must still be intact here: its points are kept so that the attack
        // under way goes on aiming where it was.
        AttackLockedCharacterCenterPtOnDeath = leaving.GetCenterPoint();
        AttackLockedCharacterGroundPtOnDeath = leaving.Position();
    }
}

Vector3 Character::GetDirectionToTargetCharacter() const
{
    return TargetCharacter ? App::XzVector3DirectionTo(Position(), TargetCharacter->Position()) : Vector3();
}

bool Character::IsEnemyInReach(const Character& other, float maxDist, bool requireLos) const
{
    // A maxDist of -1 or less means no limit, while 0 is a real one.
    return IsLivingEnemy(other) && (maxDist <= -1.0f || DistanceTo(other) <= maxDist) &&
           (!requireLos || LineOfSight(&other));
}

// The arc's width maps to the threshold in a straight line, not through a cosine.
bool Character::IsInArc(const Vector3& forward, float arcDegrees, const Character& other) const
{
    // An arc of 90 gives 0.5, which lets in 60 degrees to either side; 180 and more give 0, the
    // whole half in front.
    const float threshold = Engine::Clamp(180.0f - arcDegrees, 0.0f, 180.0f) / 180.0f;
    // Flattened after normalising, so a height difference shortens the vector and can make the
    // test stricter. The forward has to be of unit length.
    return Dot(forward, App::ToXzVector3(Normalized(other.Position() - Position()))) >= threshold;
}

Character* Character::GetClosestEnemy(float maxDist, bool requireLos) const
{
    return Best(
        ActiveGameplay->Characters,
        [this](const Character& each) { return IsLivingEnemy(each) ? DistanceTo(each) : Engine::Infinity; },
        [&](const Character& each) { return IsEnemyInReach(each, maxDist, requireLos); });
}

Character* Character::GetClosestEnemyWithHighestThreat(float maxDist, bool requireLos) const
{
    // The pair compares threat first, negated so that the highest wins, and distance only between
    // equals.
    return Best(
        ActiveGameplay->Characters,
        [this](const Character& each) { return std::pair(-each.GetThreat(), DistanceTo(each)); },
        [&](const Character& each) { return IsEnemyInReach(each, maxDist, requireLos); });
}

Character* Character::GetClosestEnemyInFrontalArc(float arcDegrees, float withinRadius) const
{
    // Measured to the edge: 5 away with a radius of 1 is a gap of 4, so a large enemy can beat a
    // small one whose centre is nearer.
    const auto gap = [this](const Character& each) { return DistanceTo(each) - each.GetRadius(); };
    return Best(ActiveGameplay->Characters, gap,
                [&](const Character& each)
                {
                    return IsLivingEnemy(each) && IsInArc(Forward(), arcDegrees, each) &&
                           (withinRadius <= 0.0f || gap(each) <= withinRadius);
                });
}

void Character::GetEnemiesInFrontalArc(const Vector3& forward, float arcDegrees, float withinRadius,
                                       std::vector<Character*>& outList) const
{
    // Adds to outList without clearing it, in contrast to GetEnemiesWithinRadiusSortedByDistance.
    for (Character* each : ActiveGameplay->Characters)
    {
        if (IsLivingEnemy(*each) && IsInArc(forward, arcDegrees, *each) &&
            (withinRadius <= 0.0f || IsCharacterWithinRadius(*each, withinRadius, false)))
            outList.push_back(each);
    }
}

void Character::GetEnemiesWithinRadiusSortedByDistance(std::vector<Character*>& results, float maxDist,
                                                       bool requireLos) const
{
    const auto isNearer = [this](const Character* x, const Character* y)
    { return CharacterDistanceComparison(*x, *y) < 0; };
    results.clear();
    for (Character* each : ActiveGameplay->Characters)
    {
        // Each insertion keeps the list sorted, as the binary search needs; equal distances stay
        // in the order of Characters.
        if (IsEnemyInReach(*each, maxDist, requireLos))
            results.insert(std::ranges::upper_bound(results, each, isNearer), each);
    }
}

bool Character::IsCharacterInFrontArc(const Character& target, float arcDegrees, float maxRadius, bool requireLos) const
{
    // Leaves the target's radius out and does not ask whether it is alive or an enemy.
    return (maxRadius <= 0.0f || DistanceTo(target) <= maxRadius) && IsInArc(Forward(), arcDegrees, target) &&
           (!requireLos || LineOfSight(&target));
}

bool Character::IsCharacterWithinRadius(const Character& target, float r, bool requireLos) const
{
    return DistanceTo(target) <= target.GetRadius() + r && (!requireLos || LineOfSight(&target));
}

int Character::CharacterDistanceComparison(const Character& x, const Character& y) const
{
    const auto order = DistanceTo(x) <=> DistanceTo(y);
    return std::is_gt(order) - std::is_lt(order);
}

float Character::GetAttackRange(bool extraReach) const
{
    const float range = EquippedWeapon->AttackRange + (extraReach ? EquippedWeapon->AttackRangeExtraReach : 0.0f);
    // Extra reach is added first, so the powerup scales it too: 5 and 1 with 50 percent more make
    // 9.
    return AddPercent(range, PowerupModifier(PowerupType::WeaponBarrel));
}

bool Character::IsWithinAttackRange(const Character* target, bool extraReach) const
{
    return target && target->IsAlive() && IsCharacterWithinRadius(*target, GetAttackRange(extraReach), false);
}

bool Character::IsWithinAttackRangeAndLos(const Character* target, bool extraReach) const
{
    return IsWithinAttackRange(target, extraReach) && LineOfSight(target);
}

bool Character::EquippedWeaponCanReachTargetCharacter(bool extraReach) const
{
    return EquippedWeapon->IgnoresLineOfSight ? IsWithinAttackRange(TargetCharacter, extraReach)
                                              : IsWithinAttackRangeAndLos(TargetCharacter, extraReach);
}

bool Character::HasValidTargetCharacterForAttack(bool extraReach) const
{
    constexpr bool AimsWhileButtonIsHeld = HeroAlwaysTurnTowardsTargetWhileAttacking && !HeroAutomaticShooting;
    // Under that setting a hero who wants to attack may do so with a target out of reach or sight.
    return TargetCharacter && ((AimsWhileButtonIsHeld && IsMainHero && WantsToAttack()) ||
                               EquippedWeaponCanReachTargetCharacter(extraReach));
}

bool Character::IsRotatedEnoughForAttack(const Vector3& targetPt) const
{
    const Quaternion wanted = Engine::LookRotation(App::XzVector3DirectionTo(Position(), targetPt));
    // The dot product is the cosine of half the angle, so 60 degrees off gives 0.87; the sign is
    // dropped because a quaternion and its negative are the same rotation.
    return std::abs(glm::dot(wanted, GetTransform().Rotation())) >= CharacterAttackRotationThreshold;
}

bool Character::LineOfSight(const Character* toCharacter) const
{
    return toCharacter &&
           (IgnoresLineOfSight() ||
            LineOfSight(GetLineOfSightOrigin(Normalized(toCharacter->Position() - Position())), *this, toCharacter));
}

bool Character::LineOfSight(const Vector3& fromPos, const Character& fromCharacter, const Character* toCharacter) const
{
    // For ranged weapons the test uses the projectile's own radius, so that a gap too narrow for
    // the shot does not count as sight.
    const float radius =
        EquippedWeapon->IsRangedWeapon() ? EquippedWeapon->ProjectileTemplate->ColliderRadius : MeleeSightRadius;
    return IgnoresLineOfSight() || GameLogic::ActiveGameplay::LineOfSight(fromPos, fromCharacter, toCharacter, radius);
}

Vector3 Character::GetLineOfSightOrigin(const Vector3& forward) const
{
    // Ranged sight starts where the muzzle would be once the character has turned to forward, not
    // where it is now.
    return EquippedWeapon->IsMeleeWeapon() ? GetCenterPoint()
                                           : Position() + Engine::LookRotation(forward) * Model().ProjectileSpawnpoint;
}

Vector3 Character::GetProjectileSpawnpointSecondary(const Vector3& forward) const
{
    return Position() + Engine::LookRotation(forward) * Model().ProjectileSpawnpointSecondary;
}

} // namespace GameLogic
