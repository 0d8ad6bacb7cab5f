/*
 * Steers an enemy through a small state machine that does nothing, strolls at random, or takes up
 * a place relative to the target as the MovementPattern asks. In the pattern state, a tick first
 * starts or ends a short side move. Once the repath timer has run out, ChooseOrders turns the
 * pattern into Orders, and Obey hands them to the controller as a path or a held direction.
 * Between two such decisions the controller carries on with what it was last told.
 */
#include "gameplay/ai/EnemyMovement.h"

#include "core/math/MathUtil.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "gameplay/locomotion/PhysicsUtil.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

constexpr App::MinMax WanderInterval{4.0f, 12.0f};
constexpr float WanderRange = 5.0f;

constexpr float AdjustAngle = 45.0f;
constexpr App::MinMax AdjustDistance{3.0f, 5.0f};
constexpr float ArmsLength = 1.5f;

constexpr float FlankArcDegress = 100.0f;
constexpr float FlankApproachRange = 3.5f;
constexpr float FlankRepathDistFromHeroThreshold = 10.0f;

// Moves the point away from `from` by whatever it lacks: at 4 units with a minimum of 6 it shifts
// by 2, and at 6 or more it stays.
Vector3 PushedAway(const Vector3& point, const Vector3& from, float minDistance)
{
    return point + App::XzVector3DirectionTo(from, point) * std::max(minDistance - Distance(point, from), 0.0f);
}

} // namespace

// PatternState keeps a reference to the pattern, so the template has to outlive this object. The
// pointers follow the order of State, and m_machine is declared after the states they point at.
EnemyMovement::EnemyMovement(AbstractCharacterAi& ai)
    : m_pattern(ai.Character.Template->AiTemplate->MovementPattern.value()),
      m_machine(ai, {&m_none, &m_wander, &m_pattern})
{
    SetActiveMovement(State::None);
}

void EnemyMovement::WanderState::OnEnter()
{
    Controller().Stop();
    m_repathTimer = WanderInterval.GetRandom(Character().Random());
}

void EnemyMovement::WanderState::TickLogic(float dt)
{
    if ((m_repathTimer -= dt) > 0.0f)
        return;
    // The offset may point up or down as well, so it is snapped to a walkable graph point before
    // it becomes the end of a path.
    const Vector3 nearby = Character().Position() + Engine::Random().InsideUnitSphere() * WanderRange;
    Controller().Repath(ActiveGameplay().AdjustToNearestWalkableGraphPoint(nearby));
    m_repathTimer = WanderInterval.GetRandom(Character().Random());
}

EnemyMovement::PatternState::PatternState(const MovementPattern& pattern)
    : m_pattern(pattern),
      m_distance(Engine::Random().Range(pattern.MinDistance, pattern.MaxDistance)),
      m_positionRandomizer(Engine::Random().Range(0, 360))
{
}

void EnemyMovement::PatternState::OnEnter()
{
    m_repathTimer = 0.0f;
    m_adjustTimer = m_pattern.AdjustInterval.GetRandom(Character().Random());
    m_isAdjusting = false;
}

void EnemyMovement::PatternState::TickLogicGlobal(float dt)
{
    if (m_repathTimer > 0.0f)
        m_repathTimer -= dt;
    // Attacking holds up this countdown but not the one above, so time spent in an attack does not
    // bring the next side move nearer.
    if (m_adjustTimer > 0.0f && !Character().IsAttacking())
        m_adjustTimer -= dt;
}

void EnemyMovement::PatternState::TickLogic(float)
{
    if (!Character().TargetCharacter)
        return;
    // Comes ahead of the timer check so that arrival is noticed at once and not at the next
    // repath. A move that begins here still waits for the repath timer before the controller hears
    // of it.
    TickAdjusting();
    if (m_repathTimer > 0.0f)
        return;
    Obey(m_isAdjusting ? Orders{m_adjustDestination} : ChooseOrders());
    m_repathTimer = m_pattern.RepathInterval.GetRandom(Character().Random());
}

void EnemyMovement::PatternState::TickAdjusting()
{
    App::IRandom& random = Character().Random();
    if (m_isAdjusting && Distance(Character().Position(), m_adjustDestination) < 1.0f)
    {
        m_isAdjusting = false;
        m_adjustTimer = m_pattern.AdjustInterval.GetRandom(random);
    }
    else if (!m_isAdjusting && m_pattern.AdjustInterval.Max > 0.0f && m_adjustTimer <= 0.0f)
    {
        // An AdjustInterval whose Max is 0 turns side moves off; without that test, a timer rolled
        // as 0 would start one straight away.
        m_isAdjusting = true;
        // The way lies 45 degrees left or right of the target, so a step of 4 units gains about
        // 2.8 toward him before the point is snapped.
        const Vector3 direction = Yawed(TowardTarget(), App::MathUtil::RandomSignFloat(random) * AdjustAngle);
        m_adjustDestination = ActiveGameplay().AdjustToNearestWalkableGraphPoint(
            Character().Position() + direction * AdjustDistance.GetRandom(random));
    }
}

EnemyMovement::PatternState::Orders EnemyMovement::PatternState::ChooseOrders()
{
    switch (m_pattern.Type)
    {
    case MovementPatternType::RushToAttackRange:
        return GroundDistance() > Character().GetAttackRange(false) ? Orders{TargetPosition()} : Stop();
    case MovementPatternType::Surround: return Surround();
    case MovementPatternType::StandStill:
        // It stands still only once the target is in sight; until then it walks toward him.
        return SeesTarget() || GroundDistance() == 0.0f ? Stop() : Orders{TargetPosition()};
    case MovementPatternType::Sidestep: return Sidestep();
    case MovementPatternType::Backtrack: return {.Direction = -Yawed(TowardTarget(), Jitter())};
    case MovementPatternType::Flank: return Flank();
    case MovementPatternType::RandomMovement:
        // Empty orders leave the controller as it is, so a roam under way is finished before
        // another point is picked.
        return GroundDistance() > m_distance && !Character().IsMoving() ? Orders{RoamingPoint()} : Orders{};
    case MovementPatternType::None: break;
    }
    return {KeepAt(ArmsLength)};
}

void EnemyMovement::PatternState::Obey(const Orders& orders) const
{
    // A path and a held direction exclude each other, so giving either one clears the other.
    if (!IsZero(orders.Destination))
    {
        Controller().Repath(orders.Destination);
        Controller().ManualMovementDir = {};
    }
    else if (!IsZero(orders.Direction))
    {
        Controller().ClearPath(true);
        Controller().ManualMovementDir = orders.Direction;
    }
}

// Halts the controller at once and returns empty orders, which Obey passes over, so the halt is
// not undone in the same tick.
EnemyMovement::PatternState::Orders EnemyMovement::PatternState::Stop() const
{
    Controller().Stop();
    return {};
}

float EnemyMovement::PatternState::GroundDistance() const
{
    return App::XzDistanceTo(Character().Position(), TargetPosition());
}

Vector3 EnemyMovement::PatternState::KeepAt(float distance) const
{
    return TargetPosition() - Character().GetDirectionToTargetCharacter() * (SeesTarget() ? distance : 0.0f);
}

float EnemyMovement::PatternState::Jitter() const
{
    return Character().Random().Range(-10.0f, 10.0f);
}

EnemyMovement::PatternState::Orders EnemyMovement::PatternState::Surround() const
{
    if (!SeesTarget())
        return {TargetPosition()};
    if (GroundDistance() <= m_distance)
        return Stop();
    // One of thirteen bearings on this side of the target.
    const auto bearing = static_cast<float>(15 * m_positionRandomizer % 195 - 90);
    // Bearing 0 is the enemy's own side of the target. A roll of 20 gives 15 * 20 % 195 - 90 = 15
    // degrees; rolls 0 to 12 already cover each step from -90 to 90, and higher ones repeat them.
    const Vector3 place = TargetPosition() + Yawed(-Character().GetDirectionToTargetCharacter(), bearing) * m_distance;
    return {m_distance > 4.0f ? ActiveGameplay().AdjustToNearestWalkableGraphPoint(place) : place};
}

EnemyMovement::PatternState::Orders EnemyMovement::PatternState::Sidestep()
{
    // Zero means that no side is chosen or that both were blocked. With the target in sight,
    // KeepAt then holds about the present distance, but at least a quarter of the attack range;
    // out of sight, it leads to the target himself.
    if (m_sidestepDirection == 0.0f)
    {
        ResetSidestepDirection();
        return {KeepAt(std::max(GroundDistance(), 0.25f * Character().GetAttackRange(false)))};
    }
    const Vector3 direction = Yawed(TowardTarget(), 90.0f + Jitter()) * m_sidestepDirection;
    // A blocked side still serves for this order; the new choice counts from the next one.
    if (!CanSidestepToDirection(direction))
        ResetSidestepDirection();
    return {.Direction = direction};
}

bool EnemyMovement::PatternState::CanSidestepToDirection(const Vector3& direction) const
{
    const GameLogic::Character& self = Character();
    // Just off the ground, so that the ray does not run along the obstacles' bottom edge.
    const Vector3 feet = self.Position() + Axis::Up * 0.08f;
    // Two things are needed: no hit within four radii, which is 2 units for a radius of 0.5, and a
    // view of the target from where its shots would start if it faced that way.
    return !Engine::Physics().Raycast(feet, direction, 4.0f * self.GetRadius(), self.GetCollisionLayerMask()) &&
           self.LineOfSight(self.GetLineOfSightOrigin(direction), self, self.TargetCharacter);
}

void EnemyMovement::PatternState::ResetSidestepDirection()
{
    const float side = App::MathUtil::RandomSignFloat(Character().Random());
    const Vector3 direction = Yawed(Character().GetDirectionToTargetCharacter(), side * 90.0f);
    if (CanSidestepToDirection(direction))
        m_sidestepDirection = side;
    else
        m_sidestepDirection = CanSidestepToDirection(-direction) ? -side : 0.0f;
}

EnemyMovement::PatternState::Orders EnemyMovement::PatternState::Flank() const
{
    // A path that still ends within 10 units of the target is kept, so the flank point is not
    // rolled again at each repath.
    if (Controller().HasValidPath() &&
        Distance(Controller().Path->Points.back(), TargetPosition()) <= FlankRepathDistFromHeroThreshold)
        return {};
    // An angle of 0 lies straight behind the target as seen from here. The full 100 degrees comes
    // slightly round to the near side, about 0.6 of the 3.5 units.
    const Vector3 beyond = Yawed(TowardTarget(), Character().Random().Range(-FlankArcDegress, FlankArcDegress));
    return {ActiveGameplay().AdjustToNearestWalkableGraphPoint(TargetPosition() + beyond * FlankApproachRange)};
}

// Always toward the arena's north-east quarter: that is where the bosses roam.
Vector3 EnemyMovement::PatternState::RoamingPoint() const
{
    const App::MinMax reach{0.0f, 0.75f * ActiveGameplay().GameplayBounds().Extents().x};
    const float x = reach.GetRandom(Character().Random());
    const float z = reach.GetRandom(Character().Random());
    // Normalizing leaves the first two rolls to set the bearing alone, and the third sets the
    // length. With an extent of 20, the point is at most 15 from the origin before it is snapped.
    const Vector3 point = ActiveGameplay().AdjustToNearestWalkableGraphPoint(Normalized(Vector3(x, 0.0f, z)) *
                                                                             reach.GetRandom(Character().Random()));
    return PushedAway(PushedAway(point, TargetPosition(), m_distance), Character().Position(), m_distance);
}

} // namespace GameLogic
