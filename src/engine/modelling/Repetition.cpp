/*
 * Turns the repetition fields of a shape into a list of placements, each with a seed. Every way of
 * repeating but the mirror yields a list of matrices, which Multiply combines with the copies
 * gathered so far: a row of 3 and then a 2 by 2 grid give 12. Mirroring comes last and adds
 * flipped copies to the list. All randomness stems from the seed handed to Copies, so the order of
 * the draws is part of the result.
 */
#include "engine/modelling/Repetition.h"

#include "engine/math/Noise.h"
#include "engine/math/Random.h"

namespace Engine
{
namespace
{

using Placements = std::vector<Matrix4>;

// Strew gives up after this many draws for each copy wanted, so a crowded area ends with fewer
// copies: a count of 10 allows 600 tries.
constexpr int TriesPerCopy = 60;

Placements InRow(const Vector4& row)
{
    Placements placements;
    // Step 0 keeps the original, so [3, 2, 0, 0] gives x = 0, 2 and 4. A count of 0 gives no
    // placements, and Multiply then leaves no copies.
    for (float i = 0.0f; i < row[0]; ++i)
        placements.push_back(TranslationMatrix(Vector3(row[1], row[2], row[3]) * i));
    return placements;
}

Placements InGrid(const Vector4& grid)
{
    const Vector2 step(grid[2], grid[3]);
    // Half the index of the last column and row: 3 columns stand at -1, 0 and 1 steps, 2 columns
    // at -0.5 and 0.5.
    const Vector2 middle = (Vector2(grid) - 1.0f) * 0.5f;
    Placements placements;
    for (float row = 0.0f; row < grid[1]; ++row)
    {
        for (float column = 0.0f; column < grid[0]; ++column)
            placements.push_back(TranslationMatrix({(column - middle.x) * step.x, 0.0f, (row - middle.y) * step.y}));
    }
    return placements;
}

Placements InCircle(const Repetition::Radial& round)
{
    Vector3 axis;
    axis[static_cast<int>(round.Axis)] = 1.0f;
    // A full turn is divided by the count, as a copy at 360 degrees would cover the one at 0. A
    // part is divided by the gaps: 3 copies over 90 degrees stand at -45, 0 and 45. A single copy
    // counts as whole, which keeps the divisor from being 0.
    const bool whole = round.Arc >= 360.0f || round.Count < 2;
    const float step = round.Arc / static_cast<float>(whole ? round.Count : round.Count - 1);
    const float start = whole ? 0.0f : -round.Arc * 0.5f;
    Placements placements;
    for (int i = 0; i < round.Count; ++i)
        placements.push_back(glm::mat4_cast(AngleAxis(start + step * static_cast<float>(i), axis)));
    return placements;
}

Vector3 DrawSpot(const Repetition::Strewn& scatter, RandomStream& random)
{
    const float u = random.Value();
    const float v = random.Value();
    if (scatter.Ring.y <= 0.0f)
        return {(u - 0.5f) * scatter.Area.x, 0.0f, (v - 0.5f) * scatter.Area.y};
    // The root of an evenly drawn square spreads the spots evenly over the area. With radii 0 and
    // 10, v = 0.25 gives 5, the circle that holds a quarter of it.
    const Vector2 squares = scatter.Ring * scatter.Ring;
    return Euler(0.0f, u * 360.0f, 0.0f) * Axis::Forward * std::sqrt(Lerp(squares.x, squares.y, v));
}

Placements Strew(const Repetition::Strewn& scatter, std::uint32_t seed)
{
    RandomStream random(seed);
    Placements placements;
    for (int tries = scatter.Count * TriesPerCopy; tries > 0 && std::ssize(placements) < scatter.Count; --tries)
    {
        const Vector3 spot = DrawSpot(scatter, random);
        const bool inHole = std::abs(spot.x) < scatter.Hole.x * 0.5f && std::abs(spot.z) < scatter.Hole.y * 0.5f;
        const auto crowds = [&](const Matrix4& other) { return Distance(Vector3(other[3]), spot) < scatter.Spacing; };
        if (inHole || std::ranges::any_of(placements, crowds))
            continue;
        // Drawn only once a spot is accepted. Another order or number of draws would give other
        // layouts for the same seed.
        const Vector2 tilt = random.InsideUnitCircle() * scatter.Tilt;
        const float yaw = random.Range(-scatter.Yaw, scatter.Yaw);
        const float scale = random.Range(scatter.Scale.x, scatter.Scale.y);
        placements.push_back(ComposeMatrix(spot, Euler(tilt.x, yaw, tilt.y), Vector3(scale)));
    }
    return placements;
}

Placements AtPlaces(const DataNode& places)
{
    Placements placements;
    for (const DataNode& place : places.Items())
    {
        const auto numbers = ReadAs<std::vector<float>>(place);
        if (numbers.size() < 3 || numbers.size() > 5)
            place.Fail("expected [x, y, z], [x, y, z, yaw] or [x, y, z, yaw, scale]");
        const float yaw = numbers.size() > 3 ? numbers[3] : 0.0f;
        const Vector3 scale(numbers.size() > 4 ? numbers[4] : 1.0f);
        placements.push_back(ComposeMatrix({numbers[0], numbers[1], numbers[2]}, Euler(0.0f, yaw, 0.0f), scale));
    }
    return placements;
}

void Multiply(std::vector<ShapeCopy>& copies, const Placements& placements)
{
    // The list is emptied first, because the size it grows back to numbers the copies and so gives
    // each one another seed to mix.
    const std::vector<ShapeCopy> originals = std::exchange(copies, {});
    for (const Matrix4& placement : placements)
    {
        for (const ShapeCopy& original : originals)
        {
            const std::uint32_t seed = MixSeeds(original.Seed, static_cast<std::uint32_t>(copies.size()));
            // The new placement stands on the left and so acts last, on the whole arrangement: a
            // row that is put round a circle turns as one.
            copies.push_back({placement * original.Placement, seed});
        }
    }
}

void AddMirrorImages(std::vector<ShapeCopy>& copies, const DataNode& axes)
{
    for (const char axis : axes.AsString())
    {
        if (axis < 'X' || axis > 'Z')
            axes.Fail("expected some of the letters X, Y and Z");
        Matrix4 flip(1.0f);
        flip[axis - 'X'][axis - 'X'] = -1.0f;
        // Loops over a duplicate, since adding to the list would invalidate its own iterators.
        // Each letter doubles the list, so "XZ" makes 4 out of 1.
        for (const ShapeCopy& original : std::vector(copies))
            copies.push_back({flip * original.Placement, original.Seed});
    }
}

} // namespace

void FieldCodec<Repetition::Radial>::Read(Repetition::Radial& value, const DataNode& node, const ReadContext&)
{
    // A bare number sets the count alone; the arc and the axis keep their defaults.
    if (node.IsNumber())
    {
        ReadValue(value.Count, node);
        return;
    }
    Fields fields;
    fields("Count", value.Count);
    fields("Arc", value.Arc);
    fields("Axis", value.Axis);
    fields.Read(node, {});
}

void Repetition::Strewn::Describe(Fields& fields)
{
    fields("Count", Count);
    fields("Area", Area);
    fields("Ring", Ring);
    fields("Hole", Hole);
    fields("Spacing", Spacing);
    fields("Scale", Scale);
    fields("Yaw", Yaw);
    fields("Tilt", Tilt);
}

void Repetition::Describe(Fields& fields)
{
    fields("Row", Row);
    fields("Grid", Grid);
    fields("Round", Round);
    fields("Scatter", Scatter);
    fields("Places", Places);
    fields("Mirror", Mirror);
}

std::vector<ShapeCopy> Repetition::Copies(std::uint32_t seed) const
{
    std::vector<ShapeCopy> copies{{.Seed = seed}};
    if (Row)
        Multiply(copies, InRow(*Row));
    if (Grid)
        Multiply(copies, InGrid(*Grid));
    if (Round)
        Multiply(copies, InCircle(*Round));
    // The pattern is drawn once, from the shape's own seed, so each copy made by the steps above
    // is strewn in the same way.
    if (Scatter)
        Multiply(copies, Strew(*Scatter, seed));
    if (Places)
        Multiply(copies, AtPlaces(*Places));
    if (Mirror)
        AddMirrorImages(copies, *Mirror);
    return copies;
}

} // namespace Engine
