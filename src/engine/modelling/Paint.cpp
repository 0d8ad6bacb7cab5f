/*
 * Decides the colour of each corner of a solid. Paint holds references to colours as written; Coat
 * resolves them once against a palette for one copy, and At then layers them for a facet.
 */
#include "engine/modelling/Paint.h"

#include "engine/assets/Fields.h"
#include "engine/math/Noise.h"
#include "engine/modelling/Palette.h"

namespace Engine
{
namespace
{

constexpr float BevelBrightness = 1.16f;
/// The least upward part of its normal for which a face counts as a top.
constexpr float TopNormal = 0.7f;

std::optional<Color> ResolveIfSet(const DataNode* color, const Palette& palette)
{
    return color ? std::optional(palette.Resolve(*color)) : std::nullopt;
}

Color PickBase(const DataNode* base, const Palette& palette, std::uint32_t seed)
{
    // A single colour ignores the seed, and a missing one means white.
    if (!base || !base->IsArray())
        return ResolveIfSet(base, palette).value_or(Colors::White);
    if (base->Items().empty())
        base->Fail("expected at least one colour");
    return palette.Resolve(base->Items()[seed % base->Items().size()]);
}

} // namespace

void Paint::Describe(Fields& fields)
{
    fields("Color", Base);
    fields("Bands", Bands);
    fields("Top", Top);
    fields("Tip", Tip);
    fields("Edge", Edge);
    fields("Glow", Glow);
    fields("Vary", Vary);
    fields("Shade", Shade);
    fields("Undersides", Undersides);
}

void Paint::DropTrimmingsIfRecolored(const DataNode& shape)
{
    if (shape.Find("Color"))
        Bands = Top = Tip = Edge = nullptr;
}

Coat::Coat(const Paint& paint, const Palette& palette, float usualVariation, std::uint32_t seed)
    : m_top(ResolveIfSet(paint.Top, palette)),
      m_tip(ResolveIfSet(paint.Tip, palette)),
      m_edge(ResolveIfSet(paint.Edge, palette)),
      m_variation(paint.Vary.value_or(usualVariation)),
      m_seed(seed)
{
    if (paint.Bands)
    {
        for (const DataNode& color : paint.Bands->Items())
            m_bands.push_back(palette.Resolve(color));
    }
    // Covers both missing and empty bands. At divides by the number of bands, so there must be at
    // least one.
    if (m_bands.empty())
        m_bands.push_back(PickBase(paint.Base, palette, seed));
}

// Later steps override earlier ones: a top hides the tip's blend, and a bevel with an edge colour
// hides both. Variation comes last and touches all of them.
Color Coat::At(const Facet& facet, float along, const Vector3& normal) const
{
    // Bands repeat: with three colours, band 5 takes index 2.
    Color color = m_bands[static_cast<std::size_t>(facet.Band) % m_bands.size()];
    if (m_tip)
        color = Lerp(color, *m_tip, along);
    if (m_top && normal.y > TopNormal)
        color = *m_top;
    if (facet.IsBevel)
        color = m_edge.value_or(Brighten(color, BevelBrightness));
    // The noise depends on the face and the seed, so the triangles of one face share a brightness
    // and no seam shows between them.
    return Brighten(color, 1.0f + m_variation * Noise({static_cast<float>(facet.Face), 0.0f}, m_seed));
}

Color Brighten(const Color& color, float factor)
{
    // The product scales alpha too, so the old one is put back.
    return (color * factor).WithAlpha(color.a);
}

} // namespace Engine
