#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Mesh.h"

namespace Engine
{

class StaticBatch;

/// Draws a mesh, each submesh with the material of the same slot (the last slot serves those beyond it).
/// Its default material is "Materials/Lit".
///
/// Stored fields: Mesh, and a Renderer's.
class MeshRenderer : public Renderer
{
public:
    MeshRenderer() : Renderer("Materials/Lit") {}

    /// Null for none.
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// Null for an empty slot.
    const std::shared_ptr<Material>& MaterialOfSubmesh(std::size_t submesh) const;

    bool IsBatched() const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnTransformChanged() override { LeaveBatch(); }
    void OnLayerChanged() override { LeaveBatch(); }

private:
    friend class StaticBatch;

    void OnMaterialsChanged() override { LeaveBatch(); }
    void JoinBatch(StaticBatch& batch);
    void LeaveBatch();

    std::shared_ptr<Mesh> m_mesh;
    Handle<StaticBatch> m_batch;
};

} // namespace Engine
