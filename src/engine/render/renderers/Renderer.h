#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/render/resources/Material.h"

#include <span>

namespace Engine
{

class DrawList;

/// A component that cameras draw while it is enabled. A subclass that overrides OnEnable or OnDisable calls these.
///
/// Stored fields: Material (one slot) or Materials (a list), SortingLayer, SortingOrder.
class Renderer : public Component
{
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    /// One for each slot; a null slot is not drawn. A renderer that was given none has its kind's default.
    const MaterialList& SharedMaterials() const;
    void SetSharedMaterials(const MaterialList& materials);
    /// The first slot.
    const std::shared_ptr<Material>& SharedMaterial() const { return SharedMaterials().front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    SortKey GetSortKey() const { return m_sortKey; }
    std::string_view SortingLayerName() const { return m_sortKey.Layer.Name(); }
    void SetSortingLayerName(std::string_view name) { m_sortKey.Layer = SortingLayer::Named(name); }
    int SortingOrder() const { return m_sortKey.Order; }
    void SetSortingOrder(int order) { m_sortKey.Order = order; }

    /// Whether it is enabled and some enabled camera has it in view, as things stand now.
    bool IsVisible() const;

    virtual Bounds WorldBounds() const = 0;
    /// Called for each camera that has the bounds in view. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The default is a resource path that outlives the renderer.
    explicit Renderer(std::string_view defaultMaterial = "Materials/Sprite") : m_defaultMaterial(defaultMaterial) {}

    /// False while it has neither been given a material nor been asked for one.
    bool HasOwnMaterial() const { return !m_slots.List.empty(); }

    virtual void OnMaterialsChanged() {}

private:
    friend class Drawables;

    /// Lets "Material" and "Materials" fill the same list.
    struct Slots
    {
        MaterialList List;
    };
    friend struct FieldCodec<Slots>;

    std::string_view m_defaultMaterial;
    mutable Slots m_slots;
    SortKey m_sortKey;
    /// Its place among the enabled renderers.
    std::size_t m_drawableIndex = 0;
};

} // namespace Engine
