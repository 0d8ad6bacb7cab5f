/*
 * Gathers what the styles above a model hand down to it. ScopeAt climbs to the root first and
 * applies styles on the way back, so nearer ones have the last word on shading, whereas MaterialAt
 * stops at the first material it meets on the way up.
 */
#include "engine/modelling/ModelStyle.h"

namespace Engine
{

REGISTER_COMPONENT(ModelStyle);

template <>
struct FieldCodec<ModelStyle::Layers>
{
    // Appends where other fields would be overwritten, so the values of a base template and of its
    // extension both survive. Just the node's address is kept, so the data must outlive the style.
    static void Read(ModelStyle::Layers& value, const DataNode& node, const ReadContext&)
    {
        value.Written.push_back(&node);
    }
};

ShapeScope ModelStyle::ScopeAt(const Transform& place)
{
    ShapeScope scope = place.Parent() ? ScopeAt(*place.Parent()) : ShapeScope();
    if (const auto* style = place.Owner().GetComponent<ModelStyle>())
        style->ApplyTo(scope);
    return scope;
}

std::shared_ptr<Material> ModelStyle::MaterialAt(const Transform& place)
{
    const auto* style = place.Owner().GetComponent<ModelStyle>();
    if (style && style->m_material)
        return style->m_material;
    return place.Parent() ? MaterialAt(*place.Parent()) : nullptr;
}

void ModelStyle::Describe(Fields& fields)
{
    fields("Palette", m_palettes);
    fields("Parts", m_parts);
    fields("Shade", m_shade);
    fields("Undersides", m_undersides);
    fields("Material", m_material);
}

void ModelStyle::ApplyTo(ShapeScope& scope) const
{
    // The outermost palette wins, so the layers go in last written first: an extending template
    // then beats its base. Parts work the other way round, the last one winning, and keep their
    // written order.
    for (const DataNode* palette : m_palettes.Written | std::views::reverse)
        scope.Colors = scope.Colors.With(palette);
    scope.Parts.insert(scope.Parts.end(), m_parts.Written.begin(), m_parts.Written.end());
    scope.Finish.Shade = m_shade.value_or(scope.Finish.Shade);
    scope.Finish.Undersides = m_undersides.value_or(scope.Finish.Undersides);
}

} // namespace Engine
