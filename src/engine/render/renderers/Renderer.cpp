/*
 * Keeps what renderers have in common: material slots, a sort key, and an entry in Drawables that
 * is made on enable and removed on disable. The slots may stay empty until someone asks for them,
 * and both material setters call OnMaterialsChanged so that a subclass can react.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/frame/Drawables.h"

namespace Engine
{

template <>
struct FieldCodec<Renderer::Slots>
{
    static void Read(Renderer::Slots& value, const DataNode& node, const ReadContext&)
    {
        // A single value, such as a path, becomes a list of one.
        if (node.IsArray())
            ReadValue(value.List, node);
        else
            value.List = {ReadAs<std::shared_ptr<Material>>(node)};
    }
};

void Renderer::Describe(Fields& fields)
{
    fields("Material", m_slots);
    fields("Materials", m_slots);
    fields("SortingLayer", m_sortKey.Layer);
    fields("SortingOrder", m_sortKey.Order);
}

void Renderer::OnEnable()
{
    GetSystem<Drawables>().Add(*this);
}

void Renderer::OnDisable()
{
    GetSystem<Drawables>().Remove(*this);
}

const Renderer::MaterialList& Renderer::SharedMaterials() const
{
    // Loaded at the first request and kept, which is why m_slots is mutable; from then on
    // HasOwnMaterial is true.
    if (m_slots.List.empty())
        m_slots.List.push_back(Material::Load(m_defaultMaterial));
    return m_slots.List;
}

void Renderer::SetSharedMaterials(const MaterialList& materials)
{
    m_slots.List = materials;
    OnMaterialsChanged();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (m_slots.List.empty())
        m_slots.List.emplace_back();
    m_slots.List.front() = std::move(material);
    OnMaterialsChanged();
}

bool Renderer::IsVisible() const
{
    const auto sees = [this](const Camera* camera) {
        return (camera->CullingMask() & LayerBit(Owner().Layer())) != 0 &&
               camera->GetFrustum().Intersects(WorldBounds());
    };
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), sees);
}

} // namespace Engine
