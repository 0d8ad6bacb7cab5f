#include "engine/modelling/Terrain.h"

#include "engine/math/Noise.h"
#include "engine/modelling/Palette.h"

namespace Engine
{
namespace
{

/// How far a grid point strays, in cells: enough to hide the grid, too little to fold a facet over.
constexpr float Jitter = 0.24f;
/// Points within these many cells of the floor's edge are drawn onto it. Together they are a little over one cell,
/// so that rounding cannot make an edge half way between two rows miss both.
constexpr float EdgeBandInside = 0.47f;
constexpr float EdgeBandOutside = 0.54f;

struct RimStep
{
    float Distance = 0.0f;
    float Height = 0.0f;
    std::optional<Color> Tone;
};

struct GroundPoint
{
    Vector3 Position;
    Color Tone;
    bool OnRim = false;
};

/// Works out the points of one terrain.
class Surveyor
{
public:
    Surveyor(const Terrain& terrain, const Palette& palette, std::uint32_t seed)
        : m_terrain(terrain), m_cells(glm::max(Vector2Int(glm::round(terrain.Size / terrain.Cell)), 1)), m_seed(seed)
    {
        for (const DataNode* color : terrain.Colors)
            m_tones.push_back(color ? palette.Resolve(*color) : Colors::White);
        if (m_tones.empty())
            m_tones.push_back(Colors::White);
        if (terrain.Rim)
            ReadRim(*terrain.Rim, palette);
    }

    Vector2Int Cells() const { return m_cells; }

    GroundPoint PointAt(Vector2Int index) const
    {
        const Vector2 spot = StrayedSpot(index);
        const Vector2 cell = m_terrain.Size / Vector2(m_cells);
        const float cellsOutside = DistanceFromFloor(ToSpot(index)) / std::max(cell.x, cell.y);
        if (!m_terrain.Floor || cellsOutside < -EdgeBandInside)
            return {{spot.x, 0.0f, spot.y}, FloorTone(spot)};
        if (cellsOutside > EdgeBandOutside)
            return RimPoint(spot, DistanceFromFloor(spot));

        // With a row of points along the edge, no facet slopes inside the floor.
        const Vector2 edge = spot - Normalized(BeyondFloor(spot)) * DistanceFromFloor(spot);
        return {{edge.x, 0.0f, edge.y}, FloorTone(edge)};
    }

private:
    void ReadRim(const DataNode& rim, const Palette& palette)
    {
        for (const DataNode& step : rim.Items())
        {
            const std::vector<DataNode>& values = step.Items();
            if (values.size() < 2 || values.size() > 3 || values[0].AsFloat() <= m_rim.back().Distance)
                step.Fail("expected [distance, height] or [distance, height, colour], with rising distances");
            const auto tone = values.size() == 3 ? palette.Resolve(values[2]) : m_rim.back().Tone;
            m_rim.push_back({values[0].AsFloat(), values[1].AsFloat(), tone});
        }
    }

    float Sample(Vector2 point, std::uint32_t stream) const { return Noise(point, MixSeeds(m_seed, stream)); }

    Vector2 StrayedSpot(Vector2Int index) const
    {
        Vector2 spot(index);
        for (int axis = 0; axis < 2; ++axis)
        {
            if (index[axis] > 0 && index[axis] < m_cells[axis])
                spot[axis] += Jitter * Sample(Vector2(index), static_cast<std::uint32_t>(axis));
        }
        return ToSpot(spot);
    }

    Vector2 ToSpot(Vector2 cells) const { return (cells / Vector2(m_cells) - 0.5f) * m_terrain.Size; }

    float DistanceFromFloor(Vector2 spot) const { return Length(BeyondFloor(spot)) - m_terrain.Corner; }

    /// The way from the rectangle through the centres of the floor's corners.
    Vector2 BeyondFloor(Vector2 spot) const
    {
        const Vector2 half = glm::max(m_terrain.Floor.value_or(Vector2()) * 0.5f - m_terrain.Corner, 0.0f);
        return spot - glm::clamp(spot, -half, half);
    }

    Color FloorTone(Vector2 spot) const
    {
        const Vector2 patches = spot / m_terrain.Patch;
        const float noise = 0.8f * Sample(patches, 2) + 0.35f * Sample(patches * 2.3f, 3);
        const float along = InverseLerp(-0.7f, 0.7f, noise) * static_cast<float>(m_tones.size() - 1);
        const auto lower = static_cast<std::size_t>(along);
        return Lerp(m_tones[lower], m_tones[std::min(lower + 1, m_tones.size() - 1)], along - std::floor(along));
    }

    GroundPoint RimPoint(Vector2 spot, float distance) const
    {
        const float strayed = std::max(distance + m_terrain.Rough * Sample(spot / 5.0f, 4), 0.0f);
        const auto next = std::ranges::upper_bound(m_rim, strayed, {}, &RimStep::Distance);
        const RimStep& from = *std::prev(next);
        const RimStep& to = next == m_rim.end() ? from : *next;
        const float share = InverseLerp(from.Distance, to.Distance, strayed);

        const float bump = m_terrain.Rough * Sample(spot / m_terrain.Cell * 0.9f, 5);
        const Color floor = FloorTone(spot);
        return {{spot.x, Lerp(from.Height, to.Height, share) + bump, spot.y},
                Lerp(from.Tone.value_or(floor), to.Tone.value_or(floor), share),
                true};
    }

    const Terrain& m_terrain;
    Vector2Int m_cells;
    std::uint32_t m_seed;
    std::vector<Color> m_tones;
    std::vector<RimStep> m_rim{RimStep{}};
};

/// The floor's tones flow into each other; a facet of the rim has one colour, like a rock's.
PaintedTriangle Join(const std::array<GroundPoint, 3>& points, float variation)
{
    const bool onRim = std::ranges::any_of(points, &GroundPoint::OnRim);
    const Color mean = (points[0].Tone + points[1].Tone + points[2].Tone) * (1.0f / 3.0f);
    PaintedTriangle triangle;
    for (std::size_t i = 0; i < 3; ++i)
    {
        triangle.Corners[i] = points[i].Position;
        triangle.Colors[i] =
            onRim ? Brighten(mean, 1.0f + variation * 2.0f) : Brighten(points[i].Tone, 1.0f + variation);
    }
    return triangle;
}

/// The area, seen from above, of the smaller triangle when the cell is cut from that corner to the opposite one.
float SmallerHalf(const std::array<GroundPoint, 4>& quad, std::size_t corner)
{
    const auto at = [&](std::size_t step) { return quad[(corner + step) % 4].Position; };
    return std::min(AreaNormal(std::array{at(0), at(1), at(2)}).y, AreaNormal(std::array{at(0), at(2), at(3)}).y);
}

} // namespace

void Terrain::Describe(Fields& fields)
{
    fields("Size", Size);
    fields("Cell", Cell);
    fields("Colors", Colors);
    fields("Patch", Patch);
    fields("Floor", Floor);
    fields("Corner", Corner);
    fields("Rim", Rim);
    fields("Rough", Rough);
}

std::vector<PaintedTriangle> Terrain::Build(const Palette& palette, float variation, std::uint32_t seed) const
{
    // A corner tighter than a cell leaves no band in which to find the floor's edge.
    Terrain rounded = *this;
    rounded.Corner = std::max(Corner, Cell);
    const Surveyor surveyor(rounded, palette, seed);

    RandomStream random(seed);
    std::vector<PaintedTriangle> triangles;
    for (int z = 0; z < surveyor.Cells().y; ++z)
    {
        for (int x = 0; x < surveyor.Cells().x; ++x)
        {
            std::array quad{surveyor.PointAt({x, z}), surveyor.PointAt({x, z + 1}), surveyor.PointAt({x + 1, z + 1}),
                            surveyor.PointAt({x + 1, z})};
            if (SmallerHalf(quad, 1) > SmallerHalf(quad, 0))
                std::ranges::rotate(quad, quad.begin() + 1);
            triangles.push_back(Join({quad[0], quad[1], quad[2]}, random.Range(-variation, variation)));
            triangles.push_back(Join({quad[0], quad[2], quad[3]}, random.Range(-variation, variation)));
        }
    }
    return triangles;
}

} // namespace Engine
