/*
 * Answers questions about who is in the room and where things lie, and pushes characters away in
 * explosions. The counts and searches scan the room's lists afresh on each call, so they hold only
 * until something spawns, dies or moves. The radius list and the explosions share IsWithinRadius
 * and therefore agree on who is in reach. The two helpers for directions and walkable points are
 * what the round-end loot uses to scatter.
 */
#include "content/ConfigGameplay.h"
#include "content/StaticConfiguration.h"
#include "core/math/MathUtil.h"
#include "engine/physics/PhysicsWorld.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/locomotion/PhysicsUtil.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

using namespace Config::ConfigGameplay;

int ActiveGameplay::CountAliveCharacters(int team, bool includeDelayedSpawns) const
{
    const auto present =
        std::ranges::count_if(Characters, [=](const Character* c) { return c->Team == team && c->IsAlive(); });
    // Queued spawns let a caller tell a cleared room from one whose enemies are still on their
    // way: 2 alive and 3 queued make 5 with them, 2 without.
    return static_cast<int>(
        present + (includeDelayedSpawns ? std::ranges::count(m_delayedSpawns, team, &DelayedSpawn::Team) : 0));
}

int ActiveGameplay::CountAliveBossesOrElites(bool includeDelayedSpawns) const
{
    // A queued spawn has no Character to ask yet, so its rank is read from the configuration by
    // id.
    const auto willBeOne = [this](const DelayedSpawn& spawn)
    {
        const CharacterPrefabTemplate& model =
            *StaticConfiguration->CharacterResources.GetEntry(spawn.CharacterId).PrefabTemplate;
        return model.IsBoss || model.IsElite;
    };
    const auto present =
        std::ranges::count_if(Characters, [](const Character* c) { return c->IsAlive() && c->IsBossOrElite(); });
    return static_cast<int>(present + (includeDelayedSpawns ? std::ranges::count_if(m_delayedSpawns, willBeOne) : 0));
}

int ActiveGameplay::CountAliveCollectibles(CollectibleType type) const
{
    const auto counts = [=](const Collectible* c)
    { return c->IsAlive() && (type == CollectibleType::NONE || c->Type == type); };
    return static_cast<int>(std::ranges::count_if(Collectibles, counts));
}

int ActiveGameplay::GetOpposingTeam(int team)
{
    // Every value other than EnemyTeam yields EnemyTeam, AllTeams included.
    return team == EnemyTeam ? HeroTeam : EnemyTeam;
}

Character* ActiveGameplay::GetClosestCharacter(const Vector3& pos, int team, float maxDist,
                                               std::span<const CharacterRef> except) const
{
    Character* closest = nullptr;
    float closestDistance = Engine::Infinity;
    for (Character* character : Characters)
    {
        if (character->Team != team || character->IsDead() ||
            std::ranges::find(except, CharacterRef(character)) != except.end())
            continue;
        const float distance = Distance(character->Position(), pos);
        // Measured to the character's position without its radius, unlike IsWithinRadius. The
        // limit is inclusive: at a `maxDist` of 5, a distance of exactly 5 still counts.
        if (distance < closestDistance && (maxDist <= 0.0f || distance <= maxDist))
        {
            closest = character;
            closestDistance = distance;
        }
    }
    return closest;
}

Character* ActiveGameplay::GetClosestCharacter(const Vector3& pos, int team, Character* except, float maxDist) const
{
    // The order of the last two arguments selects the overload. The temporary array outlives the
    // call, which is as long as the span needs it.
    return GetClosestCharacter(pos, team, maxDist, std::array{CharacterRef(except)});
}

bool ActiveGameplay::IsWithinRadius(const Character& character, const Vector3& pos, float r, int team)
{
    // With an `r` of 3, a character of radius 0.5 is reached up to a distance of 3.5.
    return character.Team == team && character.IsAlive() &&
           Distance(character.Position(), pos) <= character.GetRadius() + r;
}

void ActiveGameplay::GetCharactersWithinRadius(const Vector3& pos, float r, int team,
                                               std::vector<Character*>& outCharacters) const
{
    std::ranges::copy_if(Characters, std::back_inserter(outCharacters),
                         [&](const Character* c) { return IsWithinRadius(*c, pos, r, team); });
}

bool ActiveGameplay::LineOfSight(const Vector3& fromPos, const Character& fromCharacter, const Character* toCharacter,
                                 float r)
{
    if (!toCharacter)
        return false;
    // The target must lie on one of these layers itself, since only touching its own collider
    // gives a yes.
    const Engine::LayerMask mask = fromCharacter.GetCollisionLayerMask();
    // Whatever the sphere touches at its start settles the answer without a cast: the target means
    // yes, anything else no.
    if (const Engine::Collider* touched = Engine::Physics().OverlapSphere(fromPos, r, mask))
        return &touched->Owner() == &toCharacter->Owner();
    // The cast is not cut off at the target's distance; the owner of the first hit decides.
    const auto hit = Engine::Physics().SphereCast(fromPos, r, toCharacter->GetCenterPoint() - fromPos, FarAway, mask);
    return hit && &hit->Collider->Owner() == &toCharacter->Owner();
}

Vector3 ActiveGameplay::GetRandomOppositeDirection(const Vector3& pos, const Vector3& target, float arcAngle) const
{
    // An arc of 60 turns the direction by anything from -30 to 30.
    return Yawed(App::XzVector3DirectionTo(target, pos), Random->Range(-arcAngle / 2.0f, arcAngle / 2.0f));
}

Vector3 ActiveGameplay::AdjustToNearestWalkableGraphPoint(const Vector3& worldPt) const
{
    // Throws if the Pather has not been set yet.
    const Engine::PathNode* node = Pather.value().Pathfinder().GetNearest(worldPt);
    if (!node)
        throw std::logic_error("The arena has no walkable ground; has its grid been scanned?");
    // So close to the node there is no meaningful direction to step on in.
    if (Distance(worldPt, node->Position) <= 0.01f)
        return node->Position;
    // From (0, 0, 0) with the nearest node at (2, 0, 0) the result is (3, 0, 0). The result itself
    // is not checked against the grid.
    return node->Position + App::XzVector3DirectionTo(worldPt, node->Position);
}

void ActiveGameplay::TriggerExplosion(const Explosion& explosion)
{
    const auto push = [&](Character& character)
    {
        character.Interrupt();
        const float distance = Distance(character.Position(), explosion.Position);
        // The share falls from 1 at the centre to 0 at the radius: with a radius of 4 and a
        // distance of 3 it is 0.25, so a force of 20 becomes 5.
        const float share =
            explosion.UseRelativeForce ? App::MathUtil::MapToRange(distance, 0.0f, explosion.Radius, 1.0f, 0.0f) : 1.0f;
        const Vector3 force =
            App::XzVector3DirectionTo(explosion.Position, character.Position()) * (explosion.Force * share);
        if (explosion.ApplyAsKnockback)
            character.AddKnockbackForce(force);
        else
            character.AddExternalForce(force);
    };
    // Those in reach are picked before the first push, so what one push sets off does not change
    // who else is chosen.
    ForEachCharacterWithinRadius(explosion.Position, explosion.Radius, explosion.AffectedTeam, push);
    // Raised after the pushes, and even when nobody was in reach.
    if (!explosion.Silent)
        Binder::EventBus->ExplosionTriggered(explosion.Position);
}

} // namespace GameLogic
