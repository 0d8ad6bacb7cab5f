/*
 * Fires a fixed number of grenades in groups, with a pause between the groups. The enemies in
 * range are listed once at the start, and the grenades go round that list until none remain; with
 * a manual direction or an empty list they land ahead instead. The count of grenades left is
 * lowered by each shot and ends the skill when it reaches zero.
 */
#include "gameplay/skills/BarrageSkill.h"

#include "content/combat/ConfigProjectiles.h"
#include "content/powerups/ConfigPowerups.h"
#include "gameplay/locomotion/PhysicsUtil.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

using enum PowerupType;

// With nobody to aim at, grenades scatter ahead: in degrees, and in shares of the range.
constexpr App::MinMax BlindYaw{-25.0f, 25.0f};
constexpr App::MinMax BlindReach{0.4f, 0.5f};

} // namespace

void BarrageSkill::OnStart()
{
    m_projectilesTotal = GetSkillTemplate().ProjectileCount + Character->PowerupModifier(Barrage1, Barrage2, Barrage3);
    m_projectilesRemaining = m_projectilesTotal;
    m_shotTimer = 0.0f;

    m_targetCharacters.clear();
    m_targetCharacterIdx = 0;
    // Enemies who come into range later are not added to the volley.
    Character->ActiveGameplay->ForEachCharacterWithinRadius(
        Character->Position(), GetSkillTemplate().Range, Character->GetOpposingTeam(),
        [this](GameLogic::Character& enemy) {
            m_targetCharacters.push_back({CharacterRef(&enemy), enemy.Position()});
        });
}

void BarrageSkill::OnExecute(float dt)
{
    // Done on waiting ticks too, so that an enemy who vanishes between two groups leaves a fresh
    // last position.
    for (Target& target : m_targetCharacters)
    {
        if (const GameLogic::Character* enemy = target.Who.Get())
            target.LastPosition = enemy->Position();
    }
    // The tick that brings the timer to zero does not fire yet; the next one does.
    if (m_shotTimer > 0.0f)
    {
        m_shotTimer -= dt;
        return;
    }

    do
    {
        const Vector3 muzzle = Character->GetProjectileSpawnpoint();
        // The last group may be smaller: 8 grenades in groups of 3 leave as 3, 3 and 2.
        for (int shots = std::min(GroupSize(), m_projectilesRemaining); shots > 0; --shots)
            FireGrenade(muzzle);
        Announce(SkillStep::Midpoint);
        if (m_projectilesRemaining <= 0)
            return End(false);
        // With an interval of zero, all groups leave in this one tick. The check of the group size
        // keeps the loop from running forever when nothing would be fired.
        m_shotTimer = GetSkillTemplate().Interval;
    } while (m_shotTimer <= 0.0f && GroupSize() > 0);
}

int BarrageSkill::GroupSize() const
{
    const ActiveGameplay& room = *Character->ActiveGameplay;
    // The highest active tier decides; without any, the values of Barrage1 apply.
    const PowerupType tier = room.IsPowerupActive(Barrage3)   ? Barrage3
                             : room.IsPowerupActive(Barrage2) ? Barrage2
                                                              : Barrage1;
    return Config::ConfigPowerups::GetPowerupTemplate(tier).ProjectilesPerShot;
}

const BarrageSkill::Target* BarrageSkill::TakeNextTarget()
{
    if (m_targetCharacters.empty() || !IsZero(ManualDir))
        return nullptr;
    // Wraps round: with 3 enemies, 5 grenades go to 0, 1, 2, 0 and 1.
    return &m_targetCharacters[m_targetCharacterIdx++ % m_targetCharacters.size()];
}

void BarrageSkill::FireGrenade(const Vector3& muzzle)
{
    const SkillTemplate& skill = GetSkillTemplate();
    const ProjectileTemplate& grenade = *Config::ConfigProjectiles::GetProjectileTemplate(skill.ProjectileType);
    const Target* target = TakeNextTarget();

    Vector3 aim = target ? target->LastPosition - muzzle : ManualDir;
    if (!target && IsZero(aim))
        aim = Yawed(Character->Forward(), BlindYaw.GetRandom(Character->Random()));

    ProjectileLaunch launch{
        .Type = skill.ProjectileType,
        .Owner = Character,
        .Position = muzzle,
        .Direction = Normalized(App::ToXzVector3(aim)),
        .Speed = grenade.Speed,
        .TargetCharacter = target ? target->Who.Get() : nullptr,
        .MagnetismStrength = grenade.MagnetismStrength,
        .AreaDamageRadius = WithExtraReach(grenade.ProjectileAreaDamageRadius),
        .KnockbackForce = skill.KnockbackForce,
        .Damage = Character->GetSkillDamage(SkillType::Barrage, false),
        .DamageContext = {.Skill = SkillType::Barrage, .SourceCharacter = Character},
    };
    // Blind shots start from the muzzle's place at the height of the character's position. With a
    // range of 10 they land 4 to 5 units ahead, however long ManualDir is.
    Vector3 landing = target ? target->LastPosition : Vector3(muzzle.x, Character->Position().y, muzzle.z);
    if (!target)
        landing += launch.Direction * (BlindReach.GetRandom(Character->Random()) * skill.Range);
    launch.ArcToward(landing, skill.Range, grenade.ProjectileArcHeight);

    // True for the first grenade only, so the character turns once and not with every shot.
    if (m_projectilesRemaining-- == m_projectilesTotal)
        Character->Face(launch.Direction);
    Character->ActiveGameplay->SpawnProjectile(launch);
}

} // namespace GameLogic
