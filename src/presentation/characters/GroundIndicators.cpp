/*
 * Sizes, shows and animates the aim circle, aim cone and skill cone on the floor. Awake records
 * the cone's stored pose, ResetAimCone derives a resting scale from it for the current weapon, and
 * AnimateAimCone eases between that scale and a narrower one. ResetAimCone can be repeated freely,
 * as it starts from the stored pose each time.
 */
#include "presentation/characters/GroundIndicators.h"

#include "core/extensions/TransformExtensions.h"
#include "core/layers/Binder.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/assets/Fields.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/resources/Material.h"
#include "ui/rendering/CircleLineRenderer.h"

namespace View
{

namespace
{

constexpr Engine::PropertyName Fill = "_Value";
constexpr float StoredConeLength = 6.0f;
constexpr float StoredConeDegrees = 2.5f;

} // namespace

REGISTER_COMPONENT(GroundIndicators);

void GroundIndicators::Describe(Fields& fields)
{
    fields("AimCone", AimCone);
    fields("AimConeOverlayRenderer", AimConeOverlayRenderer);
    fields("AimCircle", AimCircle);
    fields("SkillCone", SkillCone);
}

void GroundIndicators::Awake()
{
    m_aimConeOrigPos = AimCone->GetTransform().LocalPosition();
    m_aimConeOrigScale = m_aimConeDefaultScale = AimCone->GetTransform().LocalScale();

    // The fill is written to the material, so a private copy keeps it from showing on whatever
    // else shares the original.
    m_fillMaterial = AimConeOverlayRenderer->SharedMaterial()->Copy();
    m_fillMaterial->SetName(m_fillMaterial->Name() + "-INSTANCE");
    AimConeOverlayRenderer->SetSharedMaterial(m_fillMaterial);
}

void GroundIndicators::ResetAimCircle(bool visible, float radius)
{
    if (visible)
    {
        AimCircle->Radius = radius;
        AimCircle->Reconstruct();
    }
    AimCircle->Owner().SetActive(visible);
}

void GroundIndicators::ResetAimCone(float length)
{
    // Only a tenth of the relative change in angle goes into the width: 5 degrees against the
    // stored 2.5 is twice as much and gives 1.1.
    const float width = (App::Binder::RuntimeTweakables->AimConeWideDegrees / StoredConeDegrees - 1.0f) / 10.0f + 1.0f;
    Transform& cone = AimCone->GetTransform();
    cone.SetLocalPosition(m_aimConeOrigPos);
    cone.SetLocalScale(m_aimConeOrigScale * Vector3(width, 1.0f, 1.0f));
    // Scales the present pose, hence the return to the stored one above; without it each weapon
    // change would multiply the last. A range of 9 stretches the cone by 9 / 6 = 1.5.
    App::TransformExtensions::ScaleAroundRelative(cone, {}, {1.0f, length / StoredConeLength, 1.0f});
    m_aimConeDefaultScale = cone.LocalScale();
}

void GroundIndicators::SetAimConeVisibility(bool visible)
{
    // This is called every frame, so the fill is emptied only on the change from hidden to shown.
    // Otherwise it could never build up.
    if (visible && !AimCone->IsActiveSelf())
        m_fillMaterial->SetFloat(Fill, 0.0f);
    AimCone->SetActive(visible);
}

void GroundIndicators::PointSkillCone(const Vector3& direction)
{
    // A zero vector has no direction to look along, so the old rotation stays while the cone is
    // hidden.
    if (!IsZero(direction))
        SkillCone->SetRotation(Engine::LookRotation(direction));
    SetSkillConeVisibility(!IsZero(direction));
}

void GroundIndicators::AnimateAimCone(bool hasTarget, float warmup, float dt)
{
    if (!AimCone->IsActiveSelf())
        return;
    const App::RuntimeTweakables& tweakables = *App::Binder::RuntimeTweakables;
    Vector3 scale = m_aimConeDefaultScale;
    // Narrows the width alone: 4 degrees tight against 8 wide halves it.
    if (hasTarget)
        scale.x *= tweakables.AimConeTightDegrees / tweakables.AimConeWideDegrees;
    Transform& cone = AimCone->GetTransform();
    cone.SetLocalScale(Engine::Lerp(cone.LocalScale(), scale, dt * tweakables.AimConeEasingSpeed));

    // It rises smoothly and drops at once.
    const float target = warmup > 0.0f ? Engine::Lerp(0.12f, 0.75f, warmup) : 0.0f;
    // From 0.12 toward 0.75 at a dt of 0.02, the lerp gives 0.246, which is below the target and
    // is kept. When the warm-up ends the target is 0, and the minimum picks it at once.
    m_fillMaterial->SetFloat(Fill, std::min(target, Engine::Lerp(m_fillMaterial->GetFloat(Fill), target, dt * 10.0f)));
}

} // namespace View
