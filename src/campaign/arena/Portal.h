#pragma once

#include "content/arena/Direction.h"
#include "core/Prelude.h"
#include "engine/physics/Collider.h"

namespace Engine
{
class Material;
class MeshRenderer;
} // namespace Engine

namespace GameLogic
{

/// The way into or out of a room. It is stored looking open, and starts closed.
class Portal final : public Component
{
public:
    /// Its first material slot shows the state.
    Engine::MeshRenderer* GateRenderer = nullptr;
    /// Active only while open.
    SceneObject* Fx = nullptr;
    Engine::Collider* TriggerCollider = nullptr;
    Color ClosedColor = Color::FromBytes(62, 67, 99);
    bool IsEntrance = false;
    GameLogic::Direction Direction{};

    bool IsOpen() const { return m_isOpen; }
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void SetOpen(bool open);

    std::shared_ptr<Engine::Material> m_glowOpenMat;
    std::shared_ptr<Engine::Material> m_glowClosedMat;
    bool m_isOpen = false;
};

} // namespace GameLogic
