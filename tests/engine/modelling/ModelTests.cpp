/*
 * Builds shapes from JSON and checks the triangles, meshes and errors that come out. The geometry
 * tests call the shape builder directly and measure its result by triangle count, enclosed volume
 * and bounds, so no expected vertices are listed. The later tests go through templates and the
 * model component, where palettes, mesh sharing, darkening near the ground and error positions
 * come into play. Random shapes take a seed, which makes them repeatable.
 */
#include "engine/assets/Templates.h"
#include "engine/modelling/Model.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using Triangles = std::vector<PaintedTriangle>;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest
{
protected:
    /// High above the ground, so that nothing is darkened or dropped.
    static Triangles Build(std::string_view json)
    {
        return BuildShapes(DataNode::Parse(json, "Shapes"), {}, TranslationMatrix(Axis::Up * 100.0f));
    }

    static Color32 FirstTint(const SceneObject& object)
    {
        // The mesh needs at least one vertex here. One tint can speak for the whole object because
        // the callers build shapes of a single colour.
        return object.RequireComponent<Model>().SharedMesh()->Vertices().front().Tint;
    }
};

/// Negative for a surface that is inside out. Only a closed surface gives the same from every viewpoint.
float VolumeSeenFrom(const Triangles& triangles, const Vector3& viewpoint)
{
    float volume = 0.0f;
    // Adds up the signed pyramids from the viewpoint to each triangle. For a cube of side 1 seen
    // from its centre, each of the 12 triangles gives 0.5 * 1 / 6, which adds up to 1. With a gap
    // in the surface the sum would shift with the viewpoint.
    for (const PaintedTriangle& triangle : triangles)
        volume += Dot(triangle.Corners[0] - viewpoint, AreaNormal(triangle.Corners)) / 6.0f;
    return volume;
}

Bounds BoundsOf(const Triangles& triangles)
{
    // Starts inside out so that the first corner sets both ends. Without triangles the bounds stay
    // that way.
    Bounds bounds{Vector3(Infinity), Vector3(-Infinity)};
    for (const PaintedTriangle& triangle : triangles)
    {
        for (const Vector3& corner : triangle.Corners)
            bounds.Encapsulate(corner);
    }
    return bounds;
}

TEST_F(ModelTest, EverySolidIsClosedAndFacesOutwardHoweverItIsLaidOrMirrored)
{
    // The counts follow from the shapes: a box has 6 faces of 2 triangles, and a full bevel adds
    // 12 edges of 2 and 8 corners, making 44. A cylinder of 8 sides has 16 around it and 6 on each
    // cap, making 28. A change in how a solid is divided must be matched here.
    const std::pair<const char*, std::size_t> solids[] = {
        {R"("Box": [1, 2, 3])", 12},
        {R"("Box": 1, "Bevel": [0.1, 0])", 36},
        {R"("Box": 1, "Bevel": 0.1, "Taper": 0.5, "Lean": 0.2, "Rough": 0.02)", 44},
        {R"("Wedge": [1, 2, 3])", 8},
        {R"("Cylinder": [1, 2])", 28},
        {R"("Cylinder": [1, 2], "Arc": 180, "Sides": 4)", 20},
        {R"("Prism": [1, 2], "Bevel": 0.1)", 44},
        {R"("Cone": [1, 2])", 14},
        {R"("Sphere": 1)", 64},
        {R"("Dome": 1)", 46},
        {R"("Ring": [2, 1, 1])", 96},
        {R"("Ring": [2, 1, 1], "Arc": 90, "Sides": 3)", 28},
        {R"("Torus": [2, 0.5])", 96},
        {R"("Lathe": [[0.5, 2], [1, 1], [0.8, 0]])", 44},
        {R"("Extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "Thick": 1)", 20},
        {R"("Star": [2, 1, 1])", 60},
        {R"("Gear": [2, 1.5, 1])", 124},
        {R"("Tube": [[0, 0, 0], [0, -1, 0], [1, -2, 1]], "Radius": 0.3)", 26},
        {R"("Rock": [2, 1, 3])", 44},
        {R"("Mesa": [4, 3, 4])", 94},
        {R"("Crystal": [0.5, 2])", 18},
    };
    for (const auto& [solid, triangleCount] : solids)
    {
        // The negative scale mirrors the solid, which reverses the winding of its triangles;
        // unless they are turned back, the volume comes out negative.
        for (const char* laid : {"", R"(, "Axis": "X")", R"(, "Axis": "Z")", R"(, "Scale": [-1, 1, 1])"})
        {
            const std::string shape = fmt::format("{{{}{}}}", solid, laid);
            const Triangles triangles = Build(shape);
            EXPECT_EQ(triangles.size(), triangleCount) << shape;
            EXPECT_GT(VolumeSeenFrom(triangles, {}), 0.1f) << shape;
            EXPECT_NEAR(VolumeSeenFrom(triangles, {}), VolumeSeenFrom(triangles, {7.0f, 5.0f, -3.0f}), 1e-3f) << shape;
        }
    }
}

TEST_F(ModelTest, ShapesEndUpWhereTheyAreWritten)
{
    // On puts the base at the point and leaves the shape centred sideways. Row starts at the
    // object and steps away from it: 3 boxes 5 apart reach from -1 to 11 in z. Grid is centred
    // instead: 3 boxes 4 apart reach from -5 to 5 before the turn swaps x and z.
    const std::pair<const char*, Bounds> cases[] = {
        {R"({"Box": [2, 4, 6], "On": [1, 0, 0]})", {{0, 0, -3}, {2, 4, 3}}},
        {R"({"Box": [2, 4, 6], "Axis": "X"})", {{-1, -2, -3}, {1, 2, 3}}},
        {R"({"Box": 1, "From": [0, 0, 1], "To": [0, 0, 5]})", {{-0.5f, -0.5f, 1}, {0.5f, 0.5f, 5}}},
        {R"({"Rock": [2, 1, 4], "Seed": 7})", {{-1, 0, -2}, {1, 1, 2}}},
        {R"({"Extrude": [[0, 0], [3, 0], [0, 2]], "Thick": 2, "Axis": "X"})", {{-1, 0, 0}, {1, 2, 3}}},
        {R"({"Box": 2, "At": [3, 0, 0], "Row": [3, 0, 0, 5], "Mirror": "X"})", {{-4, -1, -1}, {4, 1, 11}}},
        {R"({"Box": 2, "At": [0, 0, 3], "Round": {"Count": 3, "Arc": 180}})", {{-4, -1, -1}, {4, 1, 4}}},
        {R"({"Group": {"Box": 2, "Grid": [3, 1, 4, 0]}, "Turn": [0, 90, 0]})", {{-1, -1, -5}, {1, 1, 5}}},
    };
    for (const auto& [shape, expected] : cases)
    {
        const Bounds bounds = BoundsOf(Build(shape));
        EXPECT_LT(Distance(bounds.Min, expected.Min) + Distance(bounds.Max, expected.Max), 1e-4f) << shape;
    }
}

TEST_F(ModelTest, AScatterKeepsOutOfItsHoleAndFollowsItsSeed)
{
    // The doubled braces are there for the formatter and come out single.
    const auto scatter = [](int seed)
    {
        return Build(fmt::format(
            R"({{"Quad": 0.01, "Seed": {}, "Scatter": {{"Count": 50, "Area": 20, "Hole": [16, 12]}}}})", seed));
    };
    const Triangles strewn = scatter(1);
    // Each of the 50 quads is two triangles. A lower count would mean that pieces falling into the
    // hole were dropped and not placed again.
    ASSERT_EQ(strewn.size(), 100u);
    for (const PaintedTriangle& triangle : strewn)
        EXPECT_TRUE(std::abs(triangle.Corners[0].x) > 7.9f || std::abs(triangle.Corners[0].z) > 5.9f);
    // The last piece is compared because a difference in an earlier random draw would usually
    // carry through to it.
    EXPECT_EQ(strewn.back().Corners, scatter(1).back().Corners);
    EXPECT_NE(strewn.back().Corners, scatter(2).back().Corners);
}

TEST_F(ModelTest, TheFloorOfATerrainIsLevelAndItsRimIsNot)
{
    // The floor's edge on a row of points, half way between two, and anywhere else.
    for (const float half : {20.0f, 21.0f, 20.4f})
    {
        const Triangles ground =
            Build(fmt::format(R"({{"Ground": {{"Size": [76, 68], "Floor": {}, "Rim": [[3, 6]]}}}})", half * 2.0f));
        for (const PaintedTriangle& triangle : ground)
        {
            const Vector3 middle = glm::abs(triangle.Corners[0] + triangle.Corners[1] + triangle.Corners[2]) / 3.0f;
            // Taking absolute values folds the four quadrants into one. Places where both
            // coordinates come within 3 of the edge are not judged: with a half of 20, (19, 10)
            // must be level but (19, 18) need not be.
            const bool inside = std::max(middle.x, middle.z) < half && std::min(middle.x, middle.z) < half - 3.0f;
            EXPECT_GT(AreaNormal(triangle.Corners).y, -1e-3f) << half;
            EXPECT_FALSE(inside && middle.y != 0.0f) << half;
        }
        EXPECT_GT(BoundsOf(ground).Max.y, 5.0f);
    }
}

TEST_F(ModelTest, WhoeverUsesAPartCanRecolourIt)
{
    const SceneObject& stored = ParseTemplate(R"({
        "ModelStyle": {"Palette": {"accent": "#0000ff", "white": "white*0"},
                       "Parts": {"Tile": {"Quad": 1, "Color": "paint", "Palette": {"paint": "#ff0000"}}}},
        "Children": {
            "Plain": {"Model": {"Shapes": {"Use": "Tile"}}},
            "Recoloured": {"Model": {"Shapes": {"Use": "Tile", "Palette": {"paint": "accent*0.2"}}}},
            "Redefined": {"Model": {"Shapes": {"Quad": 1, "Color": "white"}}}}})");
    EXPECT_EQ(FirstTint(stored.GetTransform().Child(0).Owner()), (Color32{255, 0, 0}));
    // The user's paint replaces the part's red, and accent is then found in the style's palette: a
    // fifth of blue is 255 * 0.2 = 51.
    EXPECT_EQ(FirstTint(stored.GetTransform().Child(1).Owner()), (Color32{0, 0, 51}));
    EXPECT_EQ(FirstTint(stored.GetTransform().Child(2).Owner()), (Color32{0, 0, 0}));
}

TEST_F(ModelTest, CopiesShareOneMeshThatIsDarkerTowardTheGround)
{
    const SceneObject& stored = ParseTemplate(R"({"Model": {"Shapes": {"Box": 2, "On": 0}}})");
    const std::shared_ptr<Mesh> mesh = Instantiate(stored).RequireComponent<Model>().SharedMesh();
    // Compares pointers, not contents. Holding the first mesh keeps it alive, so a match cannot
    // come from a reused address.
    EXPECT_EQ(mesh, Instantiate(stored).RequireComponent<Model>().SharedMesh());
    EXPECT_EQ(mesh->TriangleCount(), 10) << "the face on the ground is dropped";
    // Five faces remain with four corners each; corners are not shared between faces.
    EXPECT_EQ(mesh->VertexCount(), 20);
    // Works both ways: vertices at height 0 must be dark, and those above must not be.
    for (const Vertex& vertex : mesh->Vertices())
        EXPECT_EQ(vertex.Tint.r < 200, vertex.Position.y == 0.0f);
}

TEST_F(ModelTest, AFaultyShapeIsReportedWithItsFileAndLine)
{
    for (const char* shape : {R"({"Box": 1, "Colour": "red"})", R"({"Box": 1, "Cone": 1})", R"({"At": 0})",
                              R"({"Box": 1, "Color": "puce"})", R"({"Use": "Nothing"})", R"({"Use": "No/File:Part"})",
                              R"({"Use": "Me", "Parts": {"Me": {"Use": "Me"}}})", R"({"Cone": 1, "Sides": 0})",
                              R"({"Lathe": []})", R"({"Box": 1, "Mirror": "W"})"})
    {
        // The line break puts the shape on the second line, which is where the message must point.
        // The error has to come from parsing the template, before anything is instantiated.
        const std::string json = fmt::format("{{\"Model\": {{\"Shapes\": [\n{}]}}}}", shape);
        EXPECT_THAT([&] { ParseTemplate(json, "Faulty"); }, ThrowsMessage<AssetError>(HasSubstr("Faulty:2:"))) << shape;
    }
}

} // namespace
} // namespace Engine
