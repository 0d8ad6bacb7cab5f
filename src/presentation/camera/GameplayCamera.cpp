/*
 * Places the camera rig for a room and then eases it after a followed character. Initialize must
 * come before a follow target is set, because following writes into the shader parameters found
 * there. Each LateUpdate takes a point ahead of the hero, limits it to the room, and shifts the
 * rig until its view ray meets the floor there. Offsets, speed and field of view are read afresh
 * each time, so a turned screen changes them, while the rotation stays as Initialize set it.
 */
#include "presentation/camera/GameplayCamera.h"

#include "core/layers/Binder.h"
#include "core/settings/ConfigApp.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/CustomShaderParameters.h"
#include "presentation/characters/CharacterView.h"

namespace View
{

REGISTER_COMPONENT(GameplayCamera);

void GameplayCamera::Describe(Fields& fields)
{
    fields("Camera", Camera);
    fields("CameraShake", CameraShake);
}

const GameplayCameraParameters& GameplayCamera::ActiveParameters()
{
    const App::RuntimeTweakables& tweakables = *App::Binder::RuntimeTweakables;
    return Engine::Screen::Width() < Engine::Screen::Height() ? tweakables.CameraPortrait : tweakables.CameraLandscape;
}

void GameplayCamera::Initialize(float yaw, const Bounds& gameplayBounds)
{
    const GameplayCameraParameters& parameters = ActiveParameters();
    m_yaw = parameters.CameraRotation.y + yaw;
    m_gameplayBounds = gameplayBounds;
    // It has to sit on the camera's own object, since it subscribes to the camera it finds beside
    // it.
    m_shaderParameters = &Camera->Owner().GetOrAddComponent<CustomShaderParameters>();
    m_shaderParameters->Yaw = m_yaw;

    const Quaternion rotation = Engine::AngleAxis(yaw, Axis::Up) * Engine::Euler(parameters.CameraRotation);
    GetTransform().SetLocalPose(Axis::Up * parameters.CameraOffsetY, rotation, Vector3(1.0f));
    Camera->SetFieldOfView(parameters.CameraFov);
    CameraShake->End();
}

CharacterView* GameplayCamera::FollowTarget() const
{
    return m_followTarget.Get();
}

void GameplayCamera::SetFollowTarget(CharacterView* view, bool snapAtStart)
{
    m_followTarget = view;
    if (snapAtStart)
        UpdateCameraFollow(1.0f);
}

void GameplayCamera::LateUpdate()
{
    Camera->SetBackgroundColor(App::Binder::RuntimeTweakables->VerticalFogColor);
    UpdateCameraFollow(Engine::Time::Delta());
}

void GameplayCamera::UpdateCameraFollow(float dt)
{
    if (!m_followTarget)
        return;
    const GameplayCameraParameters& parameters = ActiveParameters();
    const Transform& hero = m_followTarget->GetTransform();
    m_shaderParameters->HeroLightWorldPos = hero.Position();

    const float fraction = Engine::Clamp01(parameters.CameraSpeed * dt);
    const Vector3 aim = LimitToGameplayBounds(hero.Position() + hero.Forward() * parameters.CameraForwardOffset);
    MoveToward(aim, hero.Position().y + parameters.CameraOffsetY, fraction);
    Camera->SetFieldOfView(Engine::Lerp(Camera->FieldOfView(), parameters.CameraFov, fraction));
}

void GameplayCamera::MoveToward(const Vector3& aim, float height, float fraction)
{
    const Vector3 position = GetTransform().Position();
    const Vector3 forward = GetTransform().Forward();
    // A level or rising view never meets the floor ahead, and a zero here would be divided by
    // below.
    if (forward.y >= 0.0f)
        return;
    // The bracket is where the view ray crosses height 0. From height 10 with forward (0, -0.8,
    // 0.6) the factor is -12.5, which puts the point 7.5 further along z. Within 0.01 of the aim
    // the rig rests, its height included.
    const Vector3 gap = aim - (position - forward * (position.y / forward.y));
    if (Length(gap) > 0.01f)
        GetTransform().SetPosition(position + Vector3(gap.x, height - position.y, gap.z) * fraction);
}

Vector3 GameplayCamera::LimitToGameplayBounds(const Vector3& position) const
{
    const float across = ActiveParameters().CameraGameplayBoundsConstriction;
    const float along = across / Config::ConfigApp::ReferenceAspectRatio;
    // Multiples of 180 give 0 and keep the margins as they are; 90 or -90 gives 90 and swaps them,
    // because the screen's width then runs along the room's z axis.
    const bool isSideways = Engine::Repeat(m_yaw, 180.0f) > 0.0f;
    const Vector3 margin = isSideways ? Vector3(along, 0.0f, across) : Vector3(across, 0.0f, along);

    // The margin changes the whole size, so each side moves by half of it. A negative margin
    // larger than the room stops at size 0, which leaves only the centre on that axis.
    const Vector3 size = glm::max(m_gameplayBounds.Size() + margin, 0.0f);
    const Vector3 limited = Bounds::FromCenterSize(m_gameplayBounds.Center(), size).ClosestPoint(position);
    return {limited.x, position.y, limited.z};
}

Vector3 GameplayCamera::RotateDirToMatchCameraRandomRotation(const Vector3& direction, bool invert) const
{
    return Engine::AngleAxis(invert ? -m_yaw : m_yaw, Axis::Up) * direction;
}

void GameplayCamera::Shake(CameraShakePreset preset)
{
    // TryShake looks the preset up with at(), which throws for None, as no instance is made for
    // it.
    if (preset != CameraShakePreset::None)
        CameraShake->TryShake(preset);
}

} // namespace View
