#pragma once

#include "engine/math/Vector.h"

namespace Engine
{

/// Where a text or the children of a layout group gather in a rectangle that they do not fill.
enum class TextAnchor
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// The share of the spare room that goes to the left of the content, and above it.
inline Vector2 LeadingShare(TextAnchor anchor)
{
    const int index = static_cast<int>(anchor);
    return Vector2(index % 3, index / 3) * 0.5f;
}

} // namespace Engine
