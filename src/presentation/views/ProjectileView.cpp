/*
 * Shows a projectile from the simulation through a pooled view. OnInstantiate sets up the type and
 * an optional shadow, Attach binds a shot, LateUpdate glides after it, and CleanUpForReuse lets go
 * of it. The shadow is kept between shots, while the projectile pointer is valid only from Attach
 * to clean-up.
 */
#include "presentation/views/ProjectileView.h"

#include "content/ConfigGameplay.h"
#include "content/combat/ConfigProjectiles.h"
#include "engine/assets/Fields.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "gameplay/characters/Character.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/objects/Projectile.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/views/FixedStepMotion.h"
#include "ui/layer/Binder.h"

namespace View
{

REGISTER_COMPONENT(ProjectileView);

void ProjectileView::Describe(Fields& fields)
{
    fields("TrailRenderer", TrailRenderer);
}

void ProjectileView::OnInstantiate(GameLogic::ProjectileType type)
{
    m_type = type;
    const SceneObject* shadow = Binder::EffectSystem->Dropshadow();
    if (!shadow || !Config::ConfigGameplay::ProjectileDropshadowsEnabled)
        return;
    m_dropshadow = &Engine::Instantiate(*shadow, &GetTransform()).GetTransform();
    m_dropshadow->SetLocalScale(Config::ConfigProjectiles::GetProjectileTemplate(type)->DropshadowScale);
}

void ProjectileView::Attach(const GameLogic::Projectile& projectile)
{
    m_projectile = &projectile;
    // Snap comes before the trail is cleared; otherwise a reused view could draw a streak from its
    // last shot's end to the new start.
    FixedStepMotion::Snap(GetTransform(), projectile);
    if (TrailRenderer)
        TrailRenderer->Clear();
    // Bosses and elites fire so many shots that the shadows would blacken the floor.
    if (m_dropshadow)
        m_dropshadow->Owner().SetActive(!projectile.Owner || !projectile.Owner->IsBossOrElite());
    PlaceDropshadow();
}

void ProjectileView::LateUpdate()
{
    if (!m_projectile || GameLogic::Binder::GameplaySystem->IsPaused)
        return;
    FixedStepMotion::Glide(GetTransform(), *m_projectile);
    PlaceDropshadow();
}

// The shadow is a child of the shot and would inherit its height and tilt, so both are reset after
// each move. A shot at (3, 1.2, 5) puts it at (3, 0.01, 5).
void ProjectileView::PlaceDropshadow()
{
    if (!m_dropshadow || !m_dropshadow->Owner().IsActiveSelf())
        return;
    const Vector3 position = GetTransform().Position();
    m_dropshadow->SetPosition({position.x, 0.01f, position.z});
    m_dropshadow->SetRotation({});
}

void ProjectileView::OnCollision(const Vector3& position, GameplayCamera& camera)
{
    // A projectile must still be attached, because its template picks the impact effect, its
    // facing and the shake.
    const GameLogic::ProjectileTemplate& kind = *m_projectile->Template;
    const bool isDefault = kind.OverrideImpactEffect == EffectType::NONE;
    PoolableParticleSystem& impact = Binder::EffectSystem->PlayEffectStatic(
        position, isDefault ? EffectType::ImpactFxDefault : kind.OverrideImpactEffect);
    if (!kind.ImpactEffectShouldNotRotate)
        FixedStepMotion::Face(impact.GetTransform(), GetTransform().Forward());
    camera.Shake(kind.HitCameraShake);
}

void ProjectileView::CleanUpForReuse()
{
    // With no projectile, LateUpdate returns early, so a pooled view does not read a destroyed
    // shot.
    m_projectile = nullptr;
}

} // namespace View
