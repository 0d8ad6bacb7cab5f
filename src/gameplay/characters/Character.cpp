/*
 * Carries a pooled fighter through its lives. OnInstantiate creates the controller and skills,
 * Inject binds a template and a room, OnSpawn resets the state of the life before, TickLogic
 * advances it, and CleanUpForReuse ends the life. The order matters: OnSpawn uses the controller
 * from the first step and the template and room from the second. The main hero takes his HP and
 * skills from the room's PersistentData, while an enemy's HP and damage come from its template and
 * the round's modifiers.
 */
#include "gameplay/characters/Character.h"

#include "content/ConfigGameplay.h"
#include "content/StaticConfiguration.h"
#include "content/characters/ConfigHeroes.h"
#include "content/combat/ConfigCollectibles.h"
#include "content/powerups/ConfigPowerups.h"
#include "core/math/MathUtil.h"
#include "core/settings/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "gameplay/ai/DefaultEnemyAi.h"
#include "gameplay/locomotion/PhysicsUtil.h"
#include "gameplay/locomotion/PlayerCharacterController.h"
#include "gameplay/room/ActiveGameplay.h"
#include "gameplay/skills/BarrageSkill.h"
#include "gameplay/skills/DashSkills.h"
#include "gameplay/skills/SawbladeSkill.h"

namespace GameLogic
{

using namespace Config::ConfigGameplay;

Character::Character() : Skills(std::make_shared<SkillSet>()), m_ai(std::make_unique<std::optional<DefaultEnemyAi>>())
{
    // No one carries more than two weapons; with this, spawning allocates nothing.
    AmmoCounts.reserve(2);
    ReloadTimers.reserve(2);
}

// Defined here because destroying m_ai needs the complete DefaultEnemyAi, which the header only
// forward declares.
Character::~Character() = default;

Character* Character::Of(const Engine::Collider* collider)
{
    // The layer is compared before the component is looked up; -1 stands for a null collider and
    // fails both comparisons.
    const int layer = collider ? collider->Owner().Layer() : -1;
    const bool isCharacter = layer == App::Layers::Get().HeroCharacter || layer == App::Layers::Get().EnemyCharacter;
    return isCharacter ? collider->Owner().GetComponent<Character>() : nullptr;
}

Character* Character::FirstInLine(const Vector3& origin, const Vector3& direction, Engine::LayerMask mask)
{
    // Only the nearest hit counts, so an obstacle in front of a character gives null.
    const auto hit = Engine::Physics().Raycast(origin, direction, FarAway, mask);
    return hit ? Of(hit->Collider) : nullptr;
}

void Character::OnInstantiate()
{
    if (Type == CharacterType::Bot)
    {
        Controller = std::make_unique<BotCharacterController>();
        Skills->Add(SkillType::DashAttack, std::make_unique<DashAttackSkill>(*this));
    }
    else
    {
        Controller = std::make_unique<PlayerCharacterController>();
        Skills->Add(SkillType::Barrage, std::make_unique<BarrageSkill>(*this));
        Skills->Add(SkillType::Dash, std::make_unique<DashSkill>(*this));
        Skills->Add(SkillType::Sawblade, std::make_unique<SawbladeSkill>(*this));
    }
    Controller->Initialize(*this);
}

void Character::Inject(const Config::StaticConfiguration& configuration, GameLogic::ActiveGameplay& room)
{
    Template = &configuration.CharacterResources.GetEntry(Id);
    // Id is only a view, so it is pointed at the template's own text and no longer depends on the
    // string it was set from.
    Id = Template->Id;
    ActiveGameplay = &room;
}

void Character::OnSpawn(bool isMainHero, int team, const Vector3& pos, const Quaternion& rot, int coinDrops)
{
    GetTransform().SetPosition(pos);
    GetTransform().SetRotation(rot);
    Controller->Initialize(*this);
    Controller->MotionCapsule->SetRadius(GetRadius());
    // Emplacing destroys the mind of the previous life and builds a new one in the same storage.
    // Its movement reads the template's MovementPattern while being built, so Inject must have run
    // before.
    Ai = isMainHero ? nullptr : &m_ai->emplace(*this);
    Team = team;
    IsMainHero = isMainHero;
    CoinDrops = coinDrops;

    // These three read Team, IsMainHero and CoinDrops, so they have to follow the assignments
    // above.
    SpawnWithHp();
    SpawnWithSkills();
    SpawnWithWeapons();

    TargetCharacter = nullptr;
    HasReceivedDamage = false;
    HasPerformedAction = false;
    ShouldDestroy = false;
    PreventAttacking = false;
    AllowedOnlyToExecuteSkill = SkillType::NONE;
    // Depends on the new Team; anyone outside the enemy team gets a timer of 0.
    SummonSicknessTimer.Reset(IsInEnemyTeam() ? EnemySummingSicknessDuration : 0.0f);
    AssignDefaultLayer();
}

void Character::SpawnWithHp()
{
    MaxHpOnSpawn = 1;
    if (IsInEnemyTeam())
        MaxHpOnSpawn =
            AddPercent(Template->Health, ActiveGameplay->GetCurrentRoundInstance()->Template->EnemyHealthModifier);

    // The index is -1 for all but the main hero, so it is looked up for him alone. A stored value
    // of 0 or less means that he starts at full health.
    const std::int64_t stored = IsMainHero ? ActiveGameplay->PersistentData().HeroHp.at(GetHeroIdx()) : 0;
    CurrentHp = stored > 0 ? stored : GetMaxHp();
    // The check for coins also keeps the division from hitting zero. With 1000 HP and 5 coins, the
    // first threshold is 1000 - 200 = 800.
    if (IsBossOrElite() && CoinDrops > 0)
        NextCoinDropHpThreshold = GetMaxHp() - GetMaxHp() / CoinDrops;
}

void Character::SpawnWithSkills()
{
    const std::shared_ptr<SkillSet>& carriedOver = ActiveGameplay->PersistentData().HeroSkills;
    if (!IsMainHero || !carriedOver)
        return ResetSkills();
    // The set takes the place of the one made in OnInstantiate. Its skills may still point at the
    // Character of an earlier room, so each is handed over to this one.
    Skills = carriedOver;
    for (const auto& skill : Skills->Values())
        skill->Character = this;
}

void Character::SpawnWithWeapons()
{
    // Both lists need an entry for each weapon before one is equipped, since the accessors index
    // them with at().
    ReloadTimers.assign(Template->Weapons.size(), {});
    AmmoCounts.clear();
    for (const ItemTemplate* weapon : Template->Weapons)
        AmmoCounts.push_back(weapon->ClipSize);
    // The slot of an earlier life may not exist in this one.
    m_equippedSlot = 0;
    EquipWeapon(0, true, true);

    DamageOnSpawn = 1;
    if (IsInEnemyTeam())
    {
        // Reads EquippedWeapon, so it must come after EquipWeapon. The cast drops fractions: 0.5
        // times an attack of 1 becomes 0, which is raised to 1 before the round's percentage is
        // added.
        const auto base =
            static_cast<std::int64_t>(EquippedWeapon->DamageMultiplier * static_cast<float>(Template->Attack));
        DamageOnSpawn = AddPercent(std::max<std::int64_t>(base, 1),
                                   ActiveGameplay->GetCurrentRoundInstance()->Template->EnemyAttackModifier);
    }
}

void Character::TickLogic(float dt)
{
    for (App::Timer* timer :
         {&AttackPhaseTimer, &AttackMovementSpeedPenaltyTimer, &SummonSicknessTimer, &DamageImmunityTimer})
        timer->Tick(dt);
    Controller->TickLogic(dt);
    // The mind runs after the timers and the controller but before attacks, reloading and skills,
    // so these three see its changes in the same tick.
    if (Ai)
        Ai->TickLogic(dt);
    TickAttacking();
    TickReloading(dt);
    TickSkills(dt);
}

void Character::CleanUpForReuse()
{
    // A CharacterRef compares this number with the one it stored, so the step makes each reference
    // to the ended life read as null.
    ++m_spawnGeneration;
    Controller->Cleanup();
}

bool Character::IsInEnemyTeam() const
{
    return Team == EnemyTeam;
}

bool Character::IsInHeroTeam() const
{
    return Team == HeroTeam;
}

int Character::GetOpposingTeam() const
{
    return GameLogic::ActiveGameplay::GetOpposingTeam(Team);
}

int Character::GetThreat() const
{
    if (!IsInEnemyTeam())
        return 0;
    return IsBoss() ? 2 : IsElite();
}

int Character::GetHeroIdx() const
{
    return IsMainHero ? Config::ConfigHeroes::GetTemplateIndex(*Template) : -1;
}

App::IRandom& Character::Random() const
{
    return *ActiveGameplay->Random;
}

int Character::ModifierOf(PowerupType type) const
{
    return ActiveGameplay->GetPowerupModifier(type);
}

const PowerupTemplate* Character::HighestTierHeld(std::initializer_list<PowerupType> highestFirst) const
{
    // The first active type in the list wins, so callers must put the highest tier first. It does
    // not ask whether this is the main hero.
    const auto* held =
        std::ranges::find_if(highestFirst, [this](PowerupType type) { return ActiveGameplay->IsPowerupActive(type); });
    return held == highestFirst.end() ? nullptr : &Config::ConfigPowerups::GetPowerupTemplate(*held);
}

void Character::Face(const Vector3& direction)
{
    if (!IsZero(direction))
        GetTransform().SetRotation(Engine::LookRotation(direction));
}

float Character::GetMovementSpeed() const
{
    const bool inAttack = IsAttacking() || AttackMovementSpeedPenaltyTimer.HasTimeLeft();
    if (!IsInEnemyTeam())
    {
        // Wanting to attack does not slow this side while it reloads, whereas an enemy is slowed
        // by reloading itself.
        const bool slowed = inAttack || (!IsReloading() && WantsToAttack());
        return AddPercent(slowed ? Template->MovementSpeedAttack : Template->MovementSpeedDefault,
                          PowerupModifier(PowerupType::AirMax));
    }
    if (inAttack || WantsToAttack() || IsReloading())
        return Template->MovementSpeedAttack;
    return TargetCharacter ? Template->MovementSpeedPursue : Template->MovementSpeedDefault;
}

float Character::GetRotationSpeed() const
{
    return IsInHeroTeam() ? HeroRotationSpeed : EnemyRotationSpeed;
}

Vector3 Character::GetMoveVector() const
{
    const Vector3 input = IsMainHero ? ActiveGameplay->PlayerInputMoveVector : Vector3();
    const auto [dead, full] = VirtualJoystickMoveWindow;
    const float deflection = Length(input);
    // Input below the dead zone counts as none, which also covers everyone but the main hero,
    // whose input is zero. Just above it the mapped throttle is close to 0, so the minimum below
    // takes over.
    if (deflection < dead)
        return {};
    return Normalized(input) *
           std::max(App::MathUtil::MapToRange(deflection, dead, full, 0.0f, 1.0f), HeroMinMovementSpeedThrottle);
}

void Character::AddExternalForce(const Vector3& velocity)
{
    if (IsAlive())
        Controller->AddExternalForce(velocity);
}

void Character::AddKnockbackForce(const Vector3& velocity)
{
    if (IsAlive())
        Controller->AddKnockbackForce(velocity);
}

float Character::GetLootPickupRadius(CollectibleType type) const
{
    using enum PowerupType;
    int percent = 0;
    // The percentages are summed and applied once, so they do not compound: 10 and 20 make the
    // radius 30 percent larger.
    for (const PowerupType magnets : {CoinMagnets2, CoinMagnets3, CoinMagnets4, CoinMagnets5})
        percent += IsMainHero ? ActiveGameplay->GetPowerupModifier2(magnets) : 0;
    return AddPercent(Config::ConfigCollectibles::GetCollectibleTemplate(type)->PickupRadius, percent);
}

void Character::AssignDefaultLayer()
{
    Owner().SetLayer(IsInHeroTeam() ? App::Layers::Get().HeroCharacter : App::Layers::Get().EnemyCharacter);
}

Engine::LayerMask Character::GetCollisionLayerMask() const
{
    const App::Layers& layers = App::Layers::Get();
    if (IsInHeroTeam())
        return layers.LayerMaskObstaclesAndEnemyTeamCharacters;
    // A ranged enemy's mask leaves out its own team, so comrades neither stop its shots nor block
    // its view. A melee enemy's mask keeps all characters in.
    const bool shoots = IsInEnemyTeam() && EquippedWeapon->IsRangedWeapon();
    return shoots ? layers.LayerMaskObstaclesAndHeroTeamCharacters : layers.LayerMaskObstaclesAndCharacters;
}

} // namespace GameLogic
