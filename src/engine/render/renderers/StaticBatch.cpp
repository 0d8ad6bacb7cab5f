/*
 * Merges small opaque meshes into one world-space mesh for each patch and layer, drawn with one
 * AddMesh for each material. Combine sorts the renderers into new batches and Admit ties each to
 * its batch, but nothing is baked until Draw finds m_merged null. A member that leaves only clears
 * m_merged and its own handle; Merge then rebuilds from those that still point back here.
 */
#include "engine/render/renderers/StaticBatch.h"

#include "engine/render/frame/DrawList.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <map>
#include <tuple>

namespace Engine
{
namespace
{

constexpr float PatchSize = 8.0f;

/// Whatever is larger than a patch would keep its whole batch from being culled.
bool CanBeBatched(const MeshRenderer& renderer)
{
    // A null slot fails as well, so Draw can dereference the merged materials.
    const auto isOpaque = [](const auto& material) { return material && material->State().Blend == BlendMode::Opaque; };
    const Vector3 size = renderer.WorldBounds().Size();
    return renderer.IsActiveAndEnabled() && renderer.SharedMesh() && !renderer.IsBatched() &&
           std::max(size.x, size.z) <= PatchSize && std::ranges::all_of(renderer.SharedMaterials(), isOpaque);
}

/// Appends the renderer's vertices in world space, and each submesh's indices to the list of its material.
void Bake(const MeshRenderer& renderer, std::vector<Vertex>& vertices, Renderer::MaterialList& materials,
          std::vector<std::vector<std::uint32_t>>& indicesByMaterial)
{
    const Mesh& mesh = *renderer.SharedMesh();
    const Matrix4& toWorld = renderer.GetTransform().LocalToWorld();
    // Keeps normals at right angles to their surface under uneven scale: with x doubled, (1, 1, 0)
    // becomes (0.5, 1, 0) before it is normalized.
    const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(toWorld));
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;

    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : mesh.Vertices())
    {
        vertex.Position = toWorld * Vector4(vertex.Position, 1.0f);
        vertex.Normal = Normalized(normalToWorld * vertex.Normal);
        vertices.push_back(vertex);
    }

    for (std::size_t submesh = 0; submesh < mesh.Submeshes().size(); ++submesh)
    {
        const std::shared_ptr<Material>& material = renderer.MaterialOfSubmesh(submesh);
        // Compares pointers. A material not met yet gives materials.size(), and both lists then
        // grow together, so that a slot means the same in each.
        const auto slot = static_cast<std::size_t>(std::ranges::find(materials, material) - materials.begin());
        if (slot == materials.size())
        {
            materials.push_back(material);
            indicesByMaterial.emplace_back();
        }
        std::vector<std::uint32_t>& indices = indicesByMaterial[slot];
        const auto [first, count] = mesh.Submeshes()[submesh];
        // After a mesh of 24 vertices, the next one's index 0 becomes 24.
        for (const std::uint32_t index : mesh.Indices().subspan(first, count))
            indices.push_back(firstVertex + index);
        // Mirroring flips the winding. Reversing the part just added turns 0 1 2 into 2 1 0 and
        // restores it.
        if (mirrored)
            std::reverse(indices.end() - count, indices.end());
    }
}

} // namespace

void StaticBatch::Combine(SceneObject& root)
{
    std::map<std::tuple<int, int, int>, StaticBatch*> batches;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>())
    {
        if (!CanBeBatched(*renderer))
            continue;
        const Vector3 patch = renderer->WorldBounds().Center() / PatchSize;
        const int layer = renderer->Owner().Layer();
        // Rounding down matters below zero: a centre at x = -1 gives -0.125 and so patch -1, not
        // the patch 0 of x = 1.
        StaticBatch*& batch = batches[{layer, FloorToInt(patch.x), FloorToInt(patch.z)}];
        if (!batch)
        {
            SceneObject& holder = CreateObject("StaticBatch", &root.GetTransform());
            // Cameras cull by the owner's layer, so the holder takes that of its members.
            holder.SetLayer(layer);
            batch = &holder.AddComponent<StaticBatch>();
        }
        batch->Admit(*renderer);
    }
}

// The bounds only grow; a member that leaves does not shrink them.
void StaticBatch::Admit(MeshRenderer& member)
{
    if (m_members.empty())
        m_bounds = member.WorldBounds();
    m_bounds.Encapsulate(member.WorldBounds());
    m_members.emplace_back(&member);
    member.JoinBatch(*this);
}

void StaticBatch::OnDisable()
{
    for (const Handle<MeshRenderer>& member : std::exchange(m_members, {}))
    {
        // A member may have left and joined another batch since, and must stay in that one.
        if (member && member->m_batch == this)
            member->LeaveBatch();
    }
    Renderer::OnDisable();
}

void StaticBatch::Draw(DrawList& list)
{
    if (!m_merged)
        Merge();
    for (std::size_t slot = 0; slot < m_mergedMaterials.size(); ++slot)
        list.AddMesh(*m_merged, static_cast<int>(slot), *m_mergedMaterials[slot], Matrix4(1.0f));
}

void StaticBatch::Merge()
{
    std::erase_if(m_members, [this](const Handle<MeshRenderer>& member) { return !member || member->m_batch != this; });

    std::vector<Vertex> vertices;
    std::vector<std::vector<std::uint32_t>> indicesByMaterial;
    m_mergedMaterials.clear();
    for (const Handle<MeshRenderer>& member : m_members)
        Bake(*member, vertices, m_mergedMaterials, indicesByMaterial);

    std::vector<std::uint32_t> indices;
    std::vector<Mesh::Submesh> submeshes;
    for (const std::vector<std::uint32_t>& part : indicesByMaterial)
    {
        // The start is read before the part is appended: parts of 36 and 6 indices give {0, 36}
        // and {36, 6}.
        submeshes.push_back({static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(part.size())});
        indices.insert(indices.end(), part.begin(), part.end());
    }
    m_merged = std::make_unique<Mesh>(std::move(vertices), std::move(indices), std::move(submeshes));
}

} // namespace Engine
