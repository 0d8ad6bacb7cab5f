#pragma once

#include "engine/math/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace Engine
{

/// A triangle of a primitive, clockwise as seen from outside, with what painting needs to know of it.
struct Facet
{
    std::array<Vector3, 3> Corners;
    /// The triangles of one flat face share this number.
    int Face = 0;
    /// Which stretch between two rings it lies in, from the bottom.
    int Band = 0;
    bool IsBevel = false;
};

/// A closed row of points, clockwise as seen from above.
using Ring = std::vector<Vector3>;

/// The unpainted surface of one primitive. Triangles without area are dropped, so rings may repeat points.
class Solid
{
public:
    std::span<const Facet> Facets() const { return m_facets; }
    Bounds GetBounds() const;

    /// A flat face, which may be concave. Its corners run clockwise as seen from outside.
    void AddFace(std::span<const Vector3> corners, int band = 0, bool isBevel = false);
    /// The same, seen from the other side.
    void AddReversedFace(Ring corners, int band = 0);
    /// The wall between two rings of as many points. An open wall does not join the last point to the first.
    void AddWall(const Ring& lower, const Ring& upper, int band, bool isBevel = false, bool open = false);
    /// Walls from each ring to the next, and a cap on both ends.
    void AddStack(std::span<const Ring> rings);

    /// Moves every corner to `move(corner)`.
    template <typename Move>
    void Deform(Move&& move)
    {
        for (Facet& facet : m_facets)
        {
            for (Vector3& corner : facet.Corners)
                corner = move(corner);
        }
    }

private:
    void AddTriangle(const Facet& facet);

    std::vector<Facet> m_facets;
    int m_faceCount = 0;
};

/// At a right angle to a flat face, pointing outward, and twice as long as the face's area.
Vector3 AreaNormal(std::span<const Vector3> corners);
/// Of unit length, however small the face.
Vector3 UnitNormal(std::span<const Vector3> corners);

} // namespace Engine
