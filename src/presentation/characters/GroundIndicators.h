#pragma once

#include "core/Prelude.h"

#include <memory>

namespace Engine
{
class Material;
class SpriteRenderer;
} // namespace Engine

namespace View
{

class CircleLineRenderer;

/// What is drawn on the floor round the hero: his weapon's range, his aim, and the direction of a skill.
class GroundIndicators final : public Component
{
public:
    /// As stored, 6 units long along its y axis.
    SceneObject* AimCone = nullptr;
    /// The "_Value" of its material fills the cone as the weapon warms up.
    Engine::SpriteRenderer* AimConeOverlayRenderer = nullptr;
    CircleLineRenderer* AimCircle = nullptr;
    Transform* SkillCone = nullptr;

    void ResetAimCircle(bool visible, float radius);
    void ResetAimCone(float length);
    void SetAimConeVisibility(bool visible);
    void SetSkillConeVisibility(bool visible) { SkillCone->Owner().SetActive(visible); }

    /// Shows the skill cone along that direction, or hides it for none.
    void PointSkillCone(const Vector3& direction);

    /// Narrows the cone while there is a target, and fills it by `warmup`, from 0 to 1.
    void AnimateAimCone(bool hasTarget, float warmup, float dt);

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Vector3 m_aimConeOrigPos;
    Vector3 m_aimConeOrigScale;
    Vector3 m_aimConeDefaultScale;
    std::shared_ptr<Engine::Material> m_fillMaterial;
};

} // namespace View
