/*
 * Collects the triangles of a solid and cuts faces with any number of corners into them. Faces,
 * walls and stacks all end in AddTriangle, which drops whatever has no area. Triangles with the
 * same face number belong to one flat face or one wall panel, and the winding of the corners
 * decides which way they look.
 */
#include "engine/modelling/Solid.h"

namespace Engine
{
namespace
{

using Triangle = std::array<Vector3, 3>;

// Compared with the length of a cross product, which is twice the area of a triangle.
constexpr float NoArea = 1e-7f;

Triangle CornerAt(const Ring& outline, std::size_t index)
{
    const std::size_t count = outline.size();
    // Adding the count first keeps the unsigned index from wrapping below 0: in a ring of 5,
    // corner 0 follows corner 4.
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

bool Covers(const Triangle& triangle, const Vector3& point, const Vector3& normal)
{
    for (std::size_t i = 0; i < 3; ++i)
    {
        const Vector3 edge = triangle[(i + 1) % 3] - triangle[i];
        // The triangle's own corners do not count as covered, or no ear would ever be found. A
        // point on an edge does count.
        if (Approximately(point, triangle[i]) || Dot(Cross(edge, point - triangle[i]), normal) < -NoArea)
            return false;
    }
    return true;
}

/// A corner that can be cut off without cutting into the rest; the first, if the outline crosses itself.
std::size_t FindEar(const Ring& outline, const Vector3& normal)
{
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const Triangle ear = CornerAt(outline, i);
        const auto isCovered = [&](const Vector3& point) { return Covers(ear, point, normal); };
        // The first test refuses corners that bend inward, whose normal is opposed to that of the
        // whole outline.
        if (Dot(AreaNormal(ear), normal) > NoArea && std::ranges::none_of(outline, isCovered))
            return i;
    }
    return 0;
}

Ring WithoutRepeats(std::span<const Vector3> corners)
{
    Ring outline;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        // The last corner is compared with the first, so a closing repeat goes too. If all corners
        // coincide, nothing is left.
        if (!Approximately(corners[i], corners[(i + 1) % corners.size()]))
            outline.push_back(corners[i]);
    }
    return outline;
}

} // namespace

Vector3 AreaNormal(std::span<const Vector3> corners)
{
    Vector3 sum;
    // A fan from the first corner. Parts that lie outside a hollow outline cancel out, so the sum
    // points along the face's normal with twice its area as length: 2 for a unit square.
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

Vector3 UnitNormal(std::span<const Vector3> corners)
{
    const Vector3 normal = AreaNormal(corners);
    // The limit avoids a division by 0; a face without area gets a zero normal.
    return normal / std::max(Length(normal), 1e-20f);
}

Bounds Solid::GetBounds() const
{
    if (m_facets.empty())
        return {};
    // Starts from a real corner, as starting from zero would pull the origin into the bounds.
    Bounds bounds{m_facets[0].Corners[0], m_facets[0].Corners[0]};
    for (const Facet& facet : m_facets)
    {
        for (const Vector3& corner : facet.Corners)
            bounds.Encapsulate(corner);
    }
    return bounds;
}

void Solid::AddFace(std::span<const Vector3> corners, int band, bool isBevel)
{
    Ring outline = WithoutRepeats(corners);
    const Vector3 normal = UnitNormal(outline);
    while (outline.size() >= 3)
    {
        const std::size_t ear = FindEar(outline, normal);
        AddTriangle({CornerAt(outline, ear), m_faceCount, band, isBevel});
        // One corner goes in each round, even if FindEar had to fall back on the first, so the
        // loop ends; 5 corners take 3 rounds.
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    ++m_faceCount;
}

void Solid::AddReversedFace(Ring corners, int band)
{
    std::ranges::reverse(corners);
    AddFace(corners, band);
}

void Solid::AddWall(const Ring& lower, const Ring& upper, int band, bool isBevel, bool open)
{
    // Both rings need the same number of corners. An open wall leaves out the panel from the last
    // corner back to the first: 4 corners give 3 panels instead of 4.
    for (std::size_t i = 0; i + (open ? 1 : 0) < lower.size(); ++i)
    {
        const std::size_t next = (i + 1) % lower.size();
        AddTriangle({{lower[i], lower[next], upper[next]}, m_faceCount, band, isBevel});
        AddTriangle({{lower[i], upper[next], upper[i]}, m_faceCount, band, isBevel});
        ++m_faceCount;
    }
}

void Solid::AddStack(std::span<const Ring> rings)
{
    const int bandCount = static_cast<int>(rings.size()) - 1;
    // The rings run from bottom to top and wind alike, so the lowest is reversed to look down.
    // Three rings make bands 0 and 1, and the upper cap shares the last.
    AddReversedFace(rings.front());
    for (int band = 0; band < bandCount; ++band)
        AddWall(rings[band], rings[band + 1], band);
    AddFace(rings.back(), bandCount - 1);
}

void Solid::AddTriangle(const Facet& facet)
{
    if (Length(AreaNormal(facet.Corners)) > NoArea)
        m_facets.push_back(facet);
}

} // namespace Engine
