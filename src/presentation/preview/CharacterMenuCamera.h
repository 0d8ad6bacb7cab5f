#pragma once

#include "core/Prelude.h"

#include <memory>

namespace Engine
{
class RenderTexture;
}

namespace View
{

/// Films the hero for the menus, into a square texture that exists while this is enabled.
class CharacterMenuCamera final : public Component
{
public:
    /// From the target. The template sets the angle.
    static constexpr Vector3 Offset{0.0f, 1.05f, 9.0f};

    Handle<Transform> TargetTm;

    /// A new one after each enabling; null while disabled.
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return m_renderTexture; }

    void InitializeRenderTexture();
    void ReleaseRenderTexture();

private:
    void Awake() override { m_defaultLocalRotation = GetTransform().LocalRotation(); }
    void OnEnable() override { InitializeRenderTexture(); }
    void OnDisable() override { ReleaseRenderTexture(); }
    void LateUpdate() override;

    void SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture);

    std::shared_ptr<Engine::RenderTexture> m_renderTexture;
    Quaternion m_defaultLocalRotation;
};

} // namespace View
