/*
 * Runs a thrown-blade skill from the throw to the last return. OnStart picks a target for each
 * blade and spawns its area effect; after that OnExecute takes every live blade through the same
 * steps per tick: damage, then a forced return or a bounce, then movement by phase. Enter restarts
 * the phase timer that Fly measures progress with, and a blade is alive exactly as long as it
 * holds its area effect. The skill ends itself when no blade is alive, and OnEnd kills those still
 * out.
 */
#include "gameplay/skills/SawbladeSkill.h"

#include "content/combat/ConfigSkills.h"
#include "core/extensions/VectorExtensions.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

constexpr const SawbladeParameters& Tuning = Config::ConfigSkills::SawbladeDefaultParameters;
constexpr float FlightHeight = 0.4f;
/// Slack over the planned flight, before a blade is called back whatever it is doing.
constexpr float AutoReturnSlack = 0.2f;

} // namespace

void SawbladeSkill::Blade::Enter(SawbladeSkill::Phase phase)
{
    Phase = phase;
    Timer = 0.0f;
}

void SawbladeSkill::Blade::Kill()
{
    // The pointer is cleared as the destruction is requested, so a second Kill, such as OnEnd's
    // after the blade has come home, does nothing.
    if (IsAlive())
        std::exchange(AreaEffect, nullptr)->RequestDestroy();
}

int SawbladeSkill::CountAliveBlades() const
{
    return static_cast<int>(std::ranges::count_if(m_blades, &Blade::IsAlive));
}

void SawbladeSkill::OnStart()
{
    using enum PowerupType;
    Character->GetEnemiesWithinRadiusSortedByDistance(m_otherTargets, Tuning.ThrowDistance.Max, false);
    // The main target is taken out so that the extra blades spread over other enemies first.
    // ChooseTarget falls back on it when this list runs out.
    std::erase(m_otherTargets, Character->TargetCharacter);

    // Blades for the same target follow one another; the others leave at once.
    float stagger = 0.0f;
    // Keeps the index within m_blades: a modifier of 0 still throws one blade, and 7 throws five.
    const int count = std::clamp(Character->PowerupModifier(Sawblade1, Sawblade2, Sawblade3), 1, MaxNumBlades);
    for (int i = 0; i < count; ++i)
    {
        GameLogic::Character* target = ChooseTarget(i);
        const bool queues = target == Character->TargetCharacter;
        // The exchange passes the old stagger and raises it for the next in the queue. With an
        // interval of 0.1, the blades for the main target get delays of 0, 0.1 and 0.2.
        Throw(m_blades[i], target,
              queues ? std::exchange(stagger, stagger + Tuning.MultiProjectileSpawnInterval) : 0.0f);
    }

    if (const float recoil = GetSkillTemplate().RecoilForce; recoil > 0.0f && !Character->IsMoving())
        Character->AddExternalForce(Character->Forward() * -recoil);
}

Character* SawbladeSkill::ChooseTarget(int bladeIndex)
{
    // Null makes Throw follow the manual direction at full distance. The other blades pick their
    // targets even when the first is aimed by hand.
    if (bladeIndex == 0)
        return Character->IsMainHero && !IsZero(ManualDir) ? nullptr : Character->TargetCharacter;
    // Blade 1 takes entry 0, the nearest. With two other enemies, blades 1 and 2 get one each, and
    // 3 and 4 go to the main target.
    return bladeIndex <= std::ssize(m_otherTargets) ? m_otherTargets[bladeIndex - 1] : Character->TargetCharacter;
}

void SawbladeSkill::Throw(Blade& blade, GameLogic::Character* target, float delay)
{
    blade.SpawnPos = App::ToXzVector3(Character->Position() + Character->Forward()) + Axis::Up * FlightHeight;
    Vector3 direction = IsZero(ManualDir) ? Character->Forward() : ManualDir;
    float distance = Tuning.ThrowDistance.Max;
    if (target)
    {
        direction = App::XzVector3DirectionTo(Character->Position(), target->Position());
        // The distance still holds the maximum here and serves as the upper bound. With limits of
        // 2 and 8, a target 1 away gives 2 and one 12 away gives 8, so a blade may fly past its
        // target or stop short of it.
        distance = std::clamp(Distance(blade.SpawnPos, target->Position()), Tuning.ThrowDistance.Min, distance);
    }
    blade.TargetPos = blade.SpawnPos + direction * distance;
    blade.TargetCharacter = CharacterRef(target);

    blade.Enter(delay > 0.0f ? Phase::Delay : Phase::Throw);
    blade.DelayTimer = delay;
    // Includes the delay because this timer already runs while the blade waits. Bounces do not
    // extend it.
    blade.AutoReturnTimer =
        delay + AutoReturnSlack + Tuning.ThrowDuration + Tuning.StayDuration + Tuning.ReturnDuration;
    // At zero, the first tick cuts at once, even if the blade is still waiting in Delay.
    blade.DamageTickTimer = 0.0f;
    blade.Contacts.clear();
    blade.BounceCount = 0;
    blade.AreaEffect =
        &Character->ActiveGameplay->SpawnAreaEffect(AreaEffectType::Sawblade, blade.SpawnPos, direction, GetRadius());
}

void SawbladeSkill::OnExecute(float dt)
{
    for (Blade& blade : m_blades | std::views::filter(&Blade::IsAlive))
    {
        blade.Timer += dt;
        blade.AutoReturnTimer -= dt;
        if ((blade.DamageTickTimer -= dt) <= 0.0f)
            Cut(blade);
        // A handler of the damage may have ended the skill.
        if (!IsExecuting)
            return;

        // The forced return comes before the bounce, so a blade whose time is up cannot be sent to
        // another enemy. One already returning does neither.
        if (blade.Phase != Phase::Return && blade.AutoReturnTimer <= 0.0f)
            blade.Enter(Phase::Return);
        else if (blade.Phase != Phase::Return)
            TryBounce(blade);
        Fly(blade);
    }
    if (CountAliveBlades() == 0)
        End(false);
}

void SawbladeSkill::Cut(Blade& blade)
{
    const auto cut = [&](GameLogic::Character& enemy)
    {
        // Contacts lasts for the whole throw, bounces and return included, so an enemy counts as
        // first only once per blade.
        const bool first = std::ranges::find(blade.Contacts, CharacterRef(&enemy)) == blade.Contacts.end();
        if (first)
            blade.Contacts.emplace_back(&enemy);
        enemy.DealDamage(Character->GetSkillDamage(SkillType::Sawblade, first),
                         {.Skill = SkillType::Sawblade, .SourceCharacter = Character});
    };
    Character->ActiveGameplay->ForEachCharacterWithinRadius(blade.AreaEffect->Position, GetRadius(),
                                                            Character->GetOpposingTeam(), cut);
    // Set afresh rather than added to, so a blade cuts at most once per tick, however long the
    // tick was.
    blade.DamageTickTimer = GetSkillTemplate().DamageTickInterval;
}

void SawbladeSkill::TryBounce(Blade& blade) const
{
    const GameLogic::Character* current = blade.TargetCharacter.Get();
    // A blade thrown without a target passes this test too, and may bounce as soon as an enemy is
    // in range.
    if ((current && current->IsAlive()) || blade.BounceCount >= Tuning.MaxBounceCount)
        return;
    // The position that Fly wrote last, so the new flight starts where the old one broke off.
    const Vector3 here = blade.AreaEffect->NextPosition;
    GameLogic::Character* next =
        Character->ActiveGameplay->GetClosestCharacter(here, Character->GetOpposingTeam(), Tuning.ThrowDistance.Max);
    if (!next)
        return;
    blade.Enter(Phase::Bounce);
    blade.SpawnPos = here;
    blade.TargetPos = next->Position();
    blade.TargetCharacter = CharacterRef(next);
    ++blade.BounceCount;
}

void SawbladeSkill::Fly(Blade& blade) const
{
    const auto arrives = [&](const Vector3& from, const Vector3& to, float duration, App::Easing::Function easing)
    {
        // The clamp holds the blade at the end when the timer overshoots: 0.3 s of 0.6 gives 0.5
        // before easing, and 0.7 s gives 1.
        blade.AreaEffect->NextPosition =
            Engine::Lerp(from, to, App::Easing::Apply(Engine::Clamp01(blade.Timer / duration), easing));
        return blade.Timer >= duration;
    };

    switch (blade.Phase)
    {
    case Phase::Delay:
        if (blade.Timer >= blade.DelayTimer)
            blade.Enter(Phase::Throw);
        break;
    case Phase::Throw:
        if (arrives(blade.SpawnPos, blade.TargetPos, Tuning.ThrowDuration, Tuning.ThrowEasing))
            blade.Enter(Phase::Stay);
        break;
    case Phase::Bounce:
        if (arrives(blade.SpawnPos, blade.TargetPos, Tuning.BounceDuration, Tuning.BounceEasing))
            blade.Enter(Phase::Stay);
        break;
    case Phase::Stay:
        // One that has bounced stays until it is called back.
        if (blade.Timer >= Tuning.StayDuration && blade.BounceCount == 0)
            blade.Enter(Phase::Return);
        break;
    case Phase::Return:
        // The character's position is read anew each tick, so the blade homes in on one that
        // moves.
        if (arrives(blade.TargetPos, Character->Position(), Tuning.ReturnDuration, Tuning.ReturnEasing))
            blade.Kill();
        break;
    }
}

void SawbladeSkill::OnEnd(bool)
{
    for (Blade& blade : m_blades)
        blade.Kill();
}

} // namespace GameLogic
