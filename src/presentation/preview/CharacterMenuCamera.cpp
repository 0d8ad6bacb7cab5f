/*
 * Gives a camera its own render texture while the component is enabled, and holds it at a fixed
 * offset from a target. Enabling makes a new texture and disabling drops it, which also switches
 * the engine camera on or off. LateUpdate does nothing until a target is set.
 */
#include "presentation/preview/CharacterMenuCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/resources/Texture.h"

namespace View
{

REGISTER_COMPONENT(CharacterMenuCamera);

void CharacterMenuCamera::InitializeRenderTexture()
{
    SetRenderTexture(std::make_shared<Engine::RenderTexture>(Engine::Vector2Int(1280)));
}

void CharacterMenuCamera::ReleaseRenderTexture()
{
    SetRenderTexture(nullptr);
}

void CharacterMenuCamera::SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture)
{
    m_renderTexture = std::move(texture);
    Engine::Camera& camera = Owner().RequireComponent<Engine::Camera>();
    camera.SetTargetTexture(m_renderTexture);
    // Without a texture it would draw over the screen.
    camera.SetEnabled(m_renderTexture != nullptr);
}

void CharacterMenuCamera::LateUpdate()
{
    if (!TargetTm)
        return;
    GetTransform().SetPosition(TargetTm->Position() + Offset);
    // Puts back the angle stored in Awake, so no other change to it lasts beyond a frame.
    GetTransform().SetLocalRotation(m_defaultLocalRotation);
}

} // namespace View
