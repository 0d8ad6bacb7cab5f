#pragma once

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/modelling/Solid.h"

#include <optional>

namespace Engine
{

class DataNode;
class Fields;
class Palette;

/// A finished triangle of a model, clockwise as seen from outside.
struct PaintedTriangle
{
    std::array<Vector3, 3> Corners;
    std::array<Color, 3> Colors;
    /// 0 is lit like anything else; 1 shows its own colour whatever the light.
    float Glow = 0.0f;
};

/// How a shape is finished. A group hands it down to its shapes, which may change any of it.
struct Paint
{
    /// A colour, or a list from which each copy picks one.
    const DataNode* Base = nullptr;
    /// A colour for each band, from the bottom and round again.
    const DataNode* Bands = nullptr;
    /// For the faces that look up.
    const DataNode* Top = nullptr;
    /// What the colour turns into toward the end of the shape's axis.
    const DataNode* Tip = nullptr;
    /// For bevels, which are otherwise a little lighter.
    const DataNode* Edge = nullptr;
    float Glow = 0.0f;
    /// How much the faces differ in brightness; by default only those of stone and crystal do.
    std::optional<float> Vary;
    /// How much darker the sides get toward the ground.
    float Shade = 0.35f;
    /// False drops the faces that a camera high above can never see.
    bool Undersides = true;

    void Describe(Fields& fields);

    /// A shape with a "Color" of its own does not inherit the bands, top, tip and edge that went with the old one.
    void DropTrimmingsIfRecolored(const DataNode& shape);
};

/// The colours of one copy of one solid.
class Coat
{
public:
    Coat(const Paint& paint, const Palette& palette, float usualVariation, std::uint32_t seed);

    /// `along` runs from 0 to 1 along the solid's axis; `normal` is the facet's once it is in place.
    Color At(const Facet& facet, float along, const Vector3& normal) const;

private:
    std::vector<Color> m_bands;
    std::optional<Color> m_top;
    std::optional<Color> m_tip;
    std::optional<Color> m_edge;
    float m_variation;
    std::uint32_t m_seed;
};

/// Keeps the alpha.
Color Brighten(const Color& color, float factor);

} // namespace Engine
