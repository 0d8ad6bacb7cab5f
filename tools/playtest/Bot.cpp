/*
 * Turns the state of a room into one Intent for the hero. Decide chooses between tidying up when
 * no enemy is found, a straight charge when Reckless is set, and a fight that circles the enemy.
 * Walking to a place goes through WayTo, which asks the room's pathfinder and keeps the path in
 * m_path.
 */
#include "playtest/Bot.h"

#include "campaign/arena/EnvBlock.h"
#include "gameplay/locomotion/PhysicsUtil.h"

namespace Playtest
{
namespace
{

using namespace GameLogic;

constexpr float ComfortableGap = 4.5f;
constexpr float DesperateGap = 1.5f;

} // namespace

Intent Bot::Decide(const ActiveGameplay& room)
{
    const Character* hero = room.MainHero;
    if (!hero || hero->IsDead())
        return {};
    const Character* enemy = hero->GetClosestEnemy(-1.0f, false);
    if (!enemy)
        return {.Move = Tidy(room)};
    if (Reckless)
        return {.Move = WayTo(room, enemy->Position())};
    return {.Move = Fight(room, *enemy),
            .Dash = hero->IsCharacterWithinRadius(*enemy, DesperateGap, false),
            .UseSecondSkill = SecondSkill(room) != SkillType::NONE && hero->IsWithinAttackRange(enemy, false)};
}

SkillType Bot::SecondSkill(const ActiveGameplay& room)
{
    // Barrage wins when both powerups are active.
    if (room.IsPowerupActive(PowerupType::Barrage1))
        return SkillType::Barrage;
    return room.IsPowerupActive(PowerupType::Sawblade1) ? SkillType::Sawblade : SkillType::NONE;
}

Vector3 Bot::Fight(const ActiveGameplay& room, const Character& enemy)
{
    const Character& hero = *room.MainHero;
    const Vector3 away = App::XzVector3DirectionTo(enemy.Position(), hero.Position());
    // Without a valid target he walks closer, to the target he already has or else to the nearest
    // enemy.
    if (!hero.HasValidTargetCharacterForAttack(false))
        return WayTo(room, (hero.TargetCharacter ? *hero.TargetCharacter : enemy).Position());
    // Sideways, to spoil the enemies' aim, and with a pull to the middle, to stay out of corners.
    const Vector3 circling = Yawed(away, 90.0f) - App::ToXzVector3(hero.Position()) * 0.04f;
    // Ten units from the origin the pull has length 0.4. Inside the comfortable gap, backing away
    // outweighs the sideways part by 1.5 to 1.
    return Normalized(hero.IsCharacterWithinRadius(enemy, ComfortableGap, false) ? circling + away * 1.5f : circling);
}

Vector3 Bot::Tidy(const ActiveGameplay& room)
{
    const Vector3 here = room.MainHero->Position();
    const auto nearest =
        std::ranges::min_element(room.Collectibles, {}, [&](const Collectible* c) { return Distance(c->Pos, here); });
    // An empty list gives end() as well, so the portals get their turn only once no drops are
    // left.
    if (nearest != room.Collectibles.end())
        return WayTo(room, (*nearest)->Pos);
    for (const EnvBlock* block : room.EnvBlocks)
    {
        if (block->IsPortal && block->GetPortal()->IsOpen())
            return WayTo(room, block->GetPortal()->TriggerCollider->WorldBounds().Center());
    }
    return {};
}

Vector3 Bot::WayTo(const ActiveGameplay& room, const Vector3& goal)
{
    // The last stretch may lie off the grid.
    const Vector3 here = room.MainHero->Position();
    room.Pather->Pathfinder().FindPath(here, goal, {}, m_path);
    // With three points or fewer, he heads straight for the goal.
    return App::XzVector3DirectionTo(here, m_path.size() > 3 ? m_path[2] : goal);
}

} // namespace Playtest
