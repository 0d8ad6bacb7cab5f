#pragma once

#include "engine/assets/Fields.h"
#include "engine/modelling/Paint.h"

namespace Engine
{

/// A sheet of ground centred on the origin: a level floor in broad patches of colour and, round it, an optional rim
/// that rises or falls away.
struct Terrain
{
    /// Width and depth of the whole sheet.
    Vector2 Size{10.0f};
    /// The size of a facet.
    float Cell = 2.0f;
    /// The tones that the patches run through.
    std::vector<const DataNode*> Colors;
    /// About how wide a patch is.
    float Patch = 9.0f;

    /// Width and depth of the floor, which lies at exactly y = 0, and the radius of its corners.
    std::optional<Vector2> Floor;
    float Corner = 2.0f;
    /// The rim's profile: [distance from the floor, height, colour] with rising distances; the colour may be left out.
    const DataNode* Rim = nullptr;
    /// How far the rim strays from its profile.
    float Rough = 0.6f;

    void Describe(Fields& fields);

    /// `variation` is how much neighbouring facets differ in brightness.
    std::vector<PaintedTriangle> Build(const Palette& palette, float variation, std::uint32_t seed) const;
};

} // namespace Engine
