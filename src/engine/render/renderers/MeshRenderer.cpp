/*
 * Hands each submesh to the draw list, unless a StaticBatch has taken the renderer in and draws it
 * merged with others. A change of mesh, material, layer or transform ends that through LeaveBatch,
 * and the renderer draws itself again; disabling it ends it too.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/render/frame/DrawList.h"
#include "engine/render/renderers/StaticBatch.h"

namespace Engine
{

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("Mesh", m_mesh);
}

void MeshRenderer::OnDisable()
{
    LeaveBatch();
    Renderer::OnDisable();
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_mesh = std::move(mesh);
    LeaveBatch();
}

const std::shared_ptr<Material>& MeshRenderer::MaterialOfSubmesh(std::size_t submesh) const
{
    const MaterialList& slots = SharedMaterials();
    // SharedMaterials fills an empty list with the default, so size() - 1 cannot wrap.
    return slots[std::min(submesh, slots.size() - 1)];
}

bool MeshRenderer::IsBatched() const
{
    return static_cast<bool>(m_batch);
}

Bounds MeshRenderer::WorldBounds() const
{
    return (m_mesh ? m_mesh->LocalBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list)
{
    if (!m_mesh || m_batch)
        return;
    for (std::size_t submesh = 0; submesh < m_mesh->Submeshes().size(); ++submesh)
    {
        if (const std::shared_ptr<Material>& material = MaterialOfSubmesh(submesh))
            list.AddMesh(*m_mesh, static_cast<int>(submesh), *material, GetTransform().LocalToWorld());
    }
}

void MeshRenderer::JoinBatch(StaticBatch& batch)
{
    m_batch = &batch;
    WatchTransform(true);
}

// The handle is cleared first, so a second call does nothing. Dropping m_merged makes the batch
// rebuild at its next draw, where Merge strikes this renderer from the members.
void MeshRenderer::LeaveBatch()
{
    if (StaticBatch* batch = std::exchange(m_batch, nullptr).Get())
    {
        batch->m_merged = nullptr;
        WatchTransform(false);
    }
}

} // namespace Engine
