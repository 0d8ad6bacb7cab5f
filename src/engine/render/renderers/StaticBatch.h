#pragma once

#include "engine/render/renderers/MeshRenderer.h"

namespace Engine
{

/// Draws the meshes of one patch of ground as one. A member that moves, is switched off or gets another material
/// leaves the batch and draws itself again, so nothing has to be marked as static beforehand.
class StaticBatch final : public Renderer
{
public:
    /// Batches the enabled, opaque mesh renderers on and below the object, in patches small enough to be culled.
    static void Combine(SceneObject& root);

    Bounds WorldBounds() const override { return m_bounds; }
    void Draw(DrawList& list) override;
    void OnDisable() override;

private:
    friend class MeshRenderer;

    void Admit(MeshRenderer& member);
    void Merge();

    std::vector<Handle<MeshRenderer>> m_members;
    Bounds m_bounds;
    /// In world space. Null until it is drawn, and again once a member has left.
    std::unique_ptr<Mesh> m_merged;
    MaterialList m_mergedMaterials;
};

} // namespace Engine
