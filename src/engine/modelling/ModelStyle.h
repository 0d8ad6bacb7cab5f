#pragma once

#include "engine/assets/Fields.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/render/resources/Material.h"

namespace Engine
{

/// Colours, parts and shading that the models on this object and below it share. A template that extends another
/// adds to its palette and parts, so an elite is its minion in other colours.
///
/// Stored fields: Palette, Parts, Shade, Undersides, Material.
class ModelStyle final : public Component
{
public:
    /// What the styles from the root down to that object hand to a list of shapes there.
    static ShapeScope ScopeAt(const Transform& place);
    /// That of the nearest style that names one; null when none does.
    static std::shared_ptr<Material> MaterialAt(const Transform& place);

    void Describe(Fields& fields) override;

private:
    /// Every value that was written for one field, the base template's first.
    struct Layers
    {
        std::vector<const DataNode*> Written;
    };
    friend struct FieldCodec<Layers>;

    void ApplyTo(ShapeScope& scope) const;

    Layers m_palettes;
    Layers m_parts;
    std::optional<float> m_shade;
    std::optional<bool> m_undersides;
    std::shared_ptr<Material> m_material;
};

} // namespace Engine
