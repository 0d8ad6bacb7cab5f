#pragma once

#include "engine/modelling/Paint.h"
#include "engine/modelling/Palette.h"

namespace Engine
{

/// What a list of shapes takes from whatever holds it.
struct ShapeScope
{
    Paint Finish;
    Palette Colors;
    /// Objects of named shapes for "Use"; the last that has a name wins.
    std::vector<const DataNode*> Parts;
};

/// Turns a shape, or a list of them, into triangles. `toGround` takes the model's space to one in which the ground
/// is y = 0. Throws AssetError, naming file and line.
std::vector<PaintedTriangle> BuildShapes(const DataNode& shapes, const ShapeScope& scope = {},
                                         const Matrix4& toGround = Matrix4(1.0f));

} // namespace Engine
