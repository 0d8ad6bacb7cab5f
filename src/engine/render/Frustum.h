#pragma once

#include "engine/math/Geometry.h"

#include <array>

namespace Engine
{

/// The six planes round what a camera sees.
class Frustum
{
public:
    explicit Frustum(const Matrix4& worldToClip)
    {
        const Matrix4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis)
        {
            m_planes[axis * 2] = rows[3] + rows[axis];
            m_planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// False only when the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& box) const
    {
        const Vector3 center = box.Center();
        const Vector3 extents = box.Extents();
        const auto isOutside = [&](const Vector4& plane)
        { return Dot(Vector3(plane), center) + Dot(glm::abs(Vector3(plane)), extents) + plane.w < 0.0f; };
        return std::ranges::none_of(m_planes, isOutside);
    }

private:
    std::array<Vector4, 6> m_planes;
};

} // namespace Engine
