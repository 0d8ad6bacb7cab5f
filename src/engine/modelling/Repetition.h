#pragma once

#include "engine/assets/Fields.h"

#include <cstdint>

namespace Engine
{

enum class ShapeAxis
{
    X,
    Y,
    Z,
};

/// One of the copies of a shape.
struct ShapeCopy
{
    Matrix4 Placement{1.0f};
    std::uint32_t Seed = 0;
};

/// The ways in which a shape is multiplied. Each works on the result of those before it, about the origin of the
/// group that the shape is in. Every copy gets a seed of its own, except for a mirror image.
struct Repetition
{
    /// Round an axis: a count, or these fields.
    struct Radial
    {
        int Count = 1;
        /// Less than a full turn is centred on the original and has a copy at both ends.
        float Arc = 360.0f;
        ShapeAxis Axis = ShapeAxis::Y;
    };

    /// At random on the ground plane. Where there is no room for all, there are fewer.
    struct Strewn
    {
        int Count = 1;
        /// Width and depth of the rectangle that is covered.
        Vector2 Area;
        /// Or the inner and outer radius of a ring.
        Vector2 Ring;
        /// Width and depth of a rectangle that is kept clear.
        Vector2 Hole;
        float Spacing = 0.0f;
        /// The least and the most.
        Vector2 Scale{1.0f};
        /// Degrees either way.
        float Yaw = 180.0f;
        float Tilt = 0.0f;

        void Describe(Fields& fields);
    };

    /// [count, dx, dy, dz], starting from the original.
    std::optional<Vector4> Row;
    /// [columns, rows, dx, dz], centred on the original.
    std::optional<Vector4> Grid;
    std::optional<Radial> Round;
    std::optional<Strewn> Scatter;
    /// A list of [x, y, z], each with an optional yaw and scale after it.
    const DataNode* Places = nullptr;
    /// The axes to mirror across, such as "X" or "XZ".
    const DataNode* Mirror = nullptr;

    void Describe(Fields& fields);

    std::vector<ShapeCopy> Copies(std::uint32_t seed) const;
};

template <>
struct FieldCodec<Repetition::Radial>
{
    static void Read(Repetition::Radial& value, const DataNode& node, const ReadContext&);
};

} // namespace Engine
