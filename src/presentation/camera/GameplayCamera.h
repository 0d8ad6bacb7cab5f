#pragma once

#include "content/visuals/CameraShakePreset.h"
#include "core/Prelude.h"
#include "core/settings/GameplayCameraParameters.h"

namespace Engine
{
class Camera;
}

namespace View
{

class CameraShake;
class CharacterView;
class CustomShaderParameters;

/// The rig that looks down on the room. It eases the middle of the screen toward the hero, but keeps it away from
/// the room's edges.
class GameplayCamera final : public Component
{
public:
    Engine::Camera* Camera = nullptr;
    /// On an object between the rig and the camera, whose pose it overwrites every frame.
    View::CameraShake* CameraShake = nullptr;

    /// Once for each room: `yaw` is the room's turn in degrees.
    void Initialize(float yaw, const Bounds& gameplayBounds);

    /// Null while the rig stands still.
    CharacterView* FollowTarget() const;
    void SetFollowTarget(CharacterView* view, bool snapAtStart = false);
    void UpdateCameraFollow(float dt);

    /// The nearest point that the middle of the screen may show. The height is kept.
    Vector3 LimitToGameplayBounds(const Vector3& position) const;

    /// Turns a direction on the screen, such as the stick's, into one in the room; `invert` turns it back.
    Vector3 RotateDirToMatchCameraRandomRotation(const Vector3& direction, bool invert = false) const;

    /// None does nothing.
    void Shake(CameraShakePreset preset);

    /// Those for the screen's present orientation.
    static const GameplayCameraParameters& ActiveParameters();

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    void MoveToward(const Vector3& aim, float height, float fraction);

    CustomShaderParameters* m_shaderParameters = nullptr;
    Handle<CharacterView> m_followTarget;
    Bounds m_gameplayBounds;
    /// Kept as a number: one read back from the rotation is never exactly a multiple of 180.
    float m_yaw = 0.0f;
};

} // namespace View
