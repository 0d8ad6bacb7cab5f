#pragma once

namespace View
{

/// A kind of shake of the gameplay camera.
enum class CameraShakePreset
{
    None,
    AttackHeavy,
    AttackMachineGun,
    AttackPlasma,
    AttackSniper,
    ExplosionGrenade,
    OnHitByDashAttack,
    OnHitByMelee,
    OnHitByRanged,
    OnHitPlasma,
    SkillDash,
    SkillSawblade,
};

} // namespace View
