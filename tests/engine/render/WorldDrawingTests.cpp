/*
 * Draws small scenes and compares single pixels of the picture with the colours that plain
 * geometry predicts. Most tests spawn objects, call TakePicture, look at the result through Shows
 * or ColorAt, then change the scene and take another picture. The middle of the picture is (50,
 * 50) and its y grows upwards. SpawnFlatCamera gives a view without perspective in which one world
 * unit is 10 pixels, so x = 3 is found at 50 + 3 * 10 = 80. Shader globals last from one picture
 * to the next within a test.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/window/GlWindow.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/StaticBatch.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "support/PictureTest.h"

namespace Engine
{
namespace
{

using namespace Colors;

class WorldDrawing : public PictureTest
{
protected:
    // The square is two units wide, so at x = 3 it spans 2 to 4. Each call makes a new material,
    // so recolouring one square leaves the others alone.
    static MeshRenderer& SpawnSquare(const Vector3& position, const Color& color, std::string_view shader = "Unlit")
    {
        auto& square = Spawn(R"({"Scale": 2, "MeshRenderer": {"Mesh": "Quad"}})").RequireComponent<MeshRenderer>();
        square.GetTransform().SetPosition(position);
        square.SetSharedMaterial(std::make_shared<Material>(Shader::Load(shader)));
        square.SharedMaterial()->SetMainColor(color);
        return square;
    }

    // Opaque and one-sided, for tests in which depth or facing has to decide what shows. Without
    // this the squares blend, and sorting decides instead.
    static MeshRenderer& SpawnSolidSquare(const Vector3& position, const Color& color)
    {
        MeshRenderer& square = SpawnSquare(position, color);
        square.SharedMaterial()->SetState({.Blend = BlendMode::Opaque, .TwoSided = false});
        return square;
    }
};

// This camera has perspective. At a distance of 10, x = 3 lands 26 pixels right of the middle,
// which fits a 60 degree view: 50 * 3 / (10 * tan 30) = 26.
TEST_F(WorldDrawing, XIsRightYIsUpAndZIsAway)
{
    auto& camera = Spawn(R"({"Position": [0, 0, -10], "Camera": {}})").RequireComponent<Camera>();
    SpawnSolidSquare({3, 0, 0}, Red);
    SpawnSolidSquare({0, 3, 0}, Green);
    SpawnSolidSquare({0, 0, -1}, White);
    SpawnSolidSquare({0, 0, 1}, Blue);
    TakePicture();

    EXPECT_TRUE(Shows(76, 50, Red));
    EXPECT_TRUE(Shows(50, 76, Green));
    EXPECT_TRUE(Shows(50, 50, White));
    EXPECT_TRUE(Shows(24, 50, Black));
    EXPECT_NEAR(camera.WorldToScreenPoint({3, 0, 0}).x, 76.0f, 0.1f);
}

// The camera is turned on two axes and the spot lies off its line of sight, so swapped axes do not
// cancel out by symmetry. The z of the screen point carries the depth that ScreenToWorldPoint
// needs to pick one point along the ray.
TEST_F(WorldDrawing, ScreenPointsOfATurnedCameraLeadBackToWhatIsDrawnThere)
{
    auto& camera =
        Spawn(R"({"Position": [-6, 12, 0], "Rotation": [65, 90, 0], "Camera": {}})").RequireComponent<Camera>();
    const Vector3 spot(2, 0, 3);
    SpawnSolidSquare(spot, Red).SetSharedMesh(Mesh::Plane());
    TakePicture();

    const Vector3 screen = camera.WorldToScreenPoint(spot);
    EXPECT_TRUE(Shows(RoundToInt(screen.x), RoundToInt(screen.y), Red));
    EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), spot), 1e-3f);
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.Origin, spot)), spot), 1e-3f);
}

// The half turn shows the camera a back, which one-sided drawing drops. The negative x scale also
// reverses the winding, yet that square still faces the camera and has to stay. The second pass
// checks that merging the meshes keeps both results.
TEST_F(WorldDrawing, BacksAreCulledButMirroredFrontsAreNot)
{
    SpawnFlatCamera();
    SceneObject& room = CreateObject("Room");
    Transform& turned = SpawnSolidSquare({-3, 0, 0}, Red).GetTransform();
    Transform& mirrored = SpawnSolidSquare({3, 0, 0}, Red).GetTransform();
    turned.SetRotation(Euler(0, 180, 0));
    mirrored.SetLocalScale({-2, 2, 2});
    turned.SetParent(&room.GetTransform());
    mirrored.SetParent(&room.GetTransform());

    for (const bool batched : {false, true})
    {
        if (batched)
            StaticBatch::Combine(room);
        TakePicture();
        EXPECT_TRUE(Shows(20, 50, Black)) << batched;
        EXPECT_TRUE(Shows(80, 50, Red)) << batched;
    }
}

// The squares cover the same pixel, so its colour tells which was drawn last. Distance alone puts
// the near one on top, a sorting order of 5 then lifts the far one, and a higher layer outranks
// that order.
TEST_F(WorldDrawing, BlendedThingsGoByLayerThenOrderThenDistance)
{
    SpawnFlatCamera();
    MeshRenderer& near = SpawnSquare({0, 0, -1}, Red);
    MeshRenderer& far = SpawnSquare({0, 0, 1}, Green);
    TakePicture();
    EXPECT_TRUE(Shows(50, 50, Red));

    far.SetSortingOrder(5);
    TakePicture();
    EXPECT_TRUE(Shows(50, 50, Green));

    near.SetSortingLayerName("Default+1");
    // Half red over green gives (0.5, 0.5, 0). The additive state below keeps the green whole and
    // adds the half red, which gives (0.5, 1, 0).
    near.SharedMaterial()->SetMainColor(Red.WithAlpha(0.5f));
    TakePicture();
    EXPECT_TRUE(Shows(50, 50, {0.5f, 0.5f, 0.0f}));

    near.SharedMaterial()->SetState({.Blend = BlendMode::Additive});
    TakePicture();
    EXPECT_TRUE(Shows(50, 50, {0.5f, 1.0f, 0.0f}));
}

// The UI camera is spawned first but draws last because of its greater depth. Its green square is
// farther away than the red one and still shows, so depth left by the lower camera must not hide
// it.
TEST_F(WorldDrawing, CamerasStackByDepthAndSeeOnlyTheirLayers)
{
    Spawn(R"({"Position": [0, 0, -10], "Camera": {"Depth": 1, "ClearsColor": false, "Layers": ["UI"]}})");
    Camera& below = SpawnFlatCamera();
    below.SetCullingMask(LayerBit(0));
    below.SetBackgroundColor(Blue);
    SpawnSolidSquare({0, 0, -5}, Red);
    SpawnSolidSquare({0, 0, 10}, Green).Owner().SetLayer(NameToLayer("UI"));
    TakePicture();

    EXPECT_TRUE(Shows(50, 50, Green));
    // Red reaches 10 pixels from the middle in the flat view. Green is seen in perspective from 20
    // units away and reaches only about 4, which leaves pixel 57 red.
    EXPECT_TRUE(Shows(57, 50, Red));
    EXPECT_TRUE(Shows(90, 50, Blue));
}

// With the ramp {1, 3} the fog starts one unit above or below the floor and is complete at three.
// Row 30 is y = -2, thus (2 - 1) / (3 - 1) = 0.5 blue, while rows 10 and 90 are four units off and
// wholly blue.
TEST_F(WorldDrawing, FogThickensAboveAndBelowTheFloorAndACameraCanOverruleIt)
{
    Camera& camera = SpawnFlatCamera();
    camera.PreCull.Add(this,
                       []
                       {
                           Shader::Globals().SetColor("_VerticalFogColor", Blue);
                           Shader::Globals().SetVector("_VerticalFogRamp", {1, 3, 0, 0});
                       });
    SpawnSquare({}, Red, "Lit/Ground").GetTransform().SetLocalScale(Vector3(10.0f));
    TakePicture();

    EXPECT_EQ(ColorAt(50, 50).b, 0.0f);
    EXPECT_NEAR(ColorAt(50, 30).b, 0.5f, 0.04f);
    EXPECT_TRUE(Shows(50, 10, Blue));
    EXPECT_TRUE(Shows(50, 90, Blue));

    // A value on the camera wins over the global of the same name, which the PreCull handler still
    // sets to {1, 3}. With fog starting at 100 there is none at y = -4.
    camera.Values().SetVector("_VerticalFogRamp", {100, 200, 0, 0});
    TakePicture();
    EXPECT_EQ(ColorAt(50, 10).b, 0.0f);
}

// The changes pile up, so each is judged against a picture that already holds the earlier ones. A
// shader that ignored a value would leave the pixel as it was.
TEST_F(WorldDrawing, EveryLightChangesALitSurface)
{
    SpawnFlatCamera();
    SpawnSquare({}, Gray, "Lit/Scenery");
    const std::pair<const char*, Vector4> changes[] = {
        {"_AmbientLightColor", {0.2f, 0.2f, 0.5f, 1}},
        {"_DirectionalLightOrientation", {0, 0, 90, 0}},
        {"_DirectionalLightColor", {1, 0, 0, 1}},
        {"_DirectionalLightIntensity", Vector4(1.0f)},
        {"_HeroLightIntensity", Vector4(2.0f)},
        {"_HeroLightColor", {0, 1, 0, 1}},
        {"_HeroLightRange", Vector4(3.0f)},
        {"_HeroLightWorldPos", {0, 0, -0.5f, 0}},
    };
    Shader::Globals().SetColor("_HeroLightColor", White);
    Shader::Globals().SetFloat("_HeroLightRange", 10.0f);
    Shader::Globals().SetVector("_HeroLightWorldPos", {0, 0, -2, 0});
    TakePicture();
    for (const auto& [name, value] : changes)
    {
        const Color before = ColorAt(50, 50);
        Shader::Globals().SetVector(name, value);
        TakePicture();
        EXPECT_FALSE(Shows(50, 50, before)) << name;
    }
}

TEST_F(WorldDrawing, SlantedEdgesAreSmoothed)
{
    SpawnFlatCamera();
    Transform& square = SpawnSolidSquare({}, White).GetTransform();
    square.SetLocalPose({}, Euler(0, 0, 10), Vector3(6.0f));
    TakePicture();

    int columnsWithAShade = 0;
    // These columns lie within the slanted top edge, which stays between rows 70 and 94. Without
    // smoothing its pixels would be plain black or white, and no column would count.
    for (int x = 30; x < 70; ++x)
    {
        const auto isShade = [&](int y) { return ColorAt(x, y).g > 0.1f && ColorAt(x, y).g < 0.9f; };
        columnsWithAShade += std::ranges::any_of(std::views::iota(70, 95), isShade);
    }
    EXPECT_GT(columnsWithAShade, 20);
}

TEST_F(WorldDrawing, ABatchIsOneDrawCallAndLetsGoOfWhatChanges)
{
    SpawnFlatCamera();
    SceneObject& room = CreateObject("Room");
    std::vector<MeshRenderer*> squares;
    for (const Vector3& position :
         {Vector3(1, -3, 0), Vector3(1, 0, 0), Vector3(1, 3, 0), Vector3(4, 0, 0), Vector3(4, 3, 0)})
    {
        squares.push_back(&SpawnSolidSquare(position, Red));
        // Sharing one material is what lets the five squares go out in a single draw call.
        squares.back()->SetSharedMaterial(squares.front()->SharedMaterial());
        squares.back()->GetTransform().SetParent(&room.GetTransform());
    }
    StaticBatch::Combine(room);
    TakePicture();
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 1);

    squares[0]->GetTransform().SetPosition({-3, -3, 0});
    // The copy has to come first, because recolouring the shared material would turn the other
    // squares green too.
    squares[1]->SetSharedMaterial(squares[1]->SharedMaterial()->Copy());
    squares[1]->SharedMaterial()->SetMainColor(Green);
    DestroyImmediate(squares[2]->Owner());
    squares[3]->SetEnabled(false);
    TakePicture();

    EXPECT_TRUE(Shows(60, 20, Black));
    EXPECT_TRUE(Shows(20, 20, Red));
    EXPECT_TRUE(Shows(60, 50, Green));
    EXPECT_TRUE(Shows(60, 80, Black));
    EXPECT_TRUE(Shows(90, 50, Black));
    EXPECT_TRUE(Shows(90, 80, Red));
}

TEST_F(WorldDrawing, CullingAndCountingNeedNoDevice)
{
    SpawnFlatCamera();
    // The view ends at x = 5. This square starts at 4.5 and is partly inside, while the next
    // starts at 5.5 and is out. MeasureFrame counts without drawing, so no window may become
    // current.
    const MeshRenderer& seen = SpawnSquare({5.5f, 0, 0}, Red);
    const MeshRenderer& beside = SpawnSquare({6.5f, 0, 0}, Red);
    const MeshRenderer& behind = SpawnSquare({0, 0, -11}, Red);

    EXPECT_EQ(Graphics::MeasureFrame().WorldTriangles, 2);
    EXPECT_TRUE(seen.IsVisible());
    EXPECT_FALSE(beside.IsVisible() || behind.IsVisible());
    EXPECT_FALSE(GlWindow::IsAnyCurrent());
}

// SVG counts y downwards and the picture counts it upwards, so the red quarter at the SVG origin
// must appear at the top left, around (30, 70).
TEST_F(WorldDrawing, SpritesStandUprightAndTheConeFillsFromTheBottom)
{
    SpawnFlatCamera();
    auto& renderer = Spawn(R"({"SpriteRenderer": {"Size": 8}})").RequireComponent<SpriteRenderer>();
    renderer.SetSprite(std::make_shared<Sprite>("Flag", R"(<svg width="32" height="32">
        <rect width="32" height="32" fill="#00f"/><rect width="16" height="16" fill="#f00"/></svg>)"));
    TakePicture();
    EXPECT_TRUE(Shows(30, 70, Red));
    EXPECT_TRUE(Shows(70, 70, Blue));
    EXPECT_TRUE(Shows(30, 30, Blue));

    // The copy keeps the fill value off the loaded material. At 0.5 the fill ends at the middle,
    // between rows 45 and 55.
    renderer.SetSharedMaterial(Material::Load("Materials/AimCone")->Copy());
    renderer.SharedMaterial()->SetFloat("_Value", 0.5f);
    TakePicture();
    EXPECT_GT(ColorAt(70, 45).b, 0.5f);
    EXPECT_TRUE(Shows(70, 55, Black));
}

// A line of width 1 at y = 3 covers rows 75 to 85, hence white at 84 and black at 86. The trail at
// y = 0 covers rows 45 to 55.
TEST_F(WorldDrawing, LinesHaveTheirWidthAndTrailsDieAway)
{
    SpawnFlatCamera();
    Spawn(R"({"Position": [0, 3, 0], "LineRenderer": {"Positions": [[-4, 0, 0], [4, 0, 0]], "Width": 1}})");
    Transform& comet = Spawn(R"({"Position": [-4, 0, 0], "TrailRenderer": {"Width": 1, "Time": 0.5}})").GetTransform();
    // Gives the trail a frame at the starting place, so that the jump has a point to stretch from.
    RunFrames();
    comet.SetPosition({4, 0, 0});
    RunFrames();
    TakePicture();
    EXPECT_TRUE(Shows(50, 84, White));
    EXPECT_TRUE(Shows(50, 86, Black));
    EXPECT_TRUE(Shows(50, 50, White));
    EXPECT_TRUE(Shows(89, 54, White));

    RunSeconds(0.6);
    TakePicture();
    EXPECT_TRUE(Shows(50, 50, Black));
}

// The preview camera looks at a place 100 units away, outside the main view. The first count is
// zero although a square stands before it, because nothing visible uses its texture yet.
TEST_F(WorldDrawing, ACameraWithATextureDrawsOnlyWhileThatIsShownOrRead)
{
    SpawnFlatCamera();
    Camera& preview = SpawnFlatCamera();
    preview.GetTransform().SetPosition({100, 0, -10});
    preview.SetBackgroundColor(Clear);
    preview.SetTargetTexture(std::make_shared<RenderTexture>(Vector2Int(50, 50)));
    SpawnSquare({100, 3, 0}, Green.WithAlpha(0.5f));
    EXPECT_EQ(Graphics::MeasureFrame().WorldTriangles, 0);

    MeshRenderer& monitor = SpawnSquare({}, White);
    monitor.GetTransform().SetLocalScale(Vector3(10.0f));
    monitor.SharedMaterial()->SetMainTexture(preview.TargetTexture());
    TakePicture();
    EXPECT_TRUE(Shows(50, 80, {0.0f, 0.5f, 0.0f}));

    // From here Shows looks at the texture itself, where 50 pixels cover ten units, so y = 3 is
    // row 25 + 3 * 5 = 40.
    m_picture = Graphics::ReadPixels(*preview.TargetTexture());
    EXPECT_TRUE(Shows(25, 40, Green.WithAlpha(0.5f)));
    EXPECT_TRUE(Shows(25, 10, Clear));
}

// The names come from the catalogue and the materials folder, so new entries are covered without a
// change here. Shaders are drawn both without and with a main texture, and only exceptions count
// as failures.
TEST_F(WorldDrawing, EveryShaderBuildsAndEveryMaterialDraws)
{
    SpawnFlatCamera();
    MeshRenderer& square = SpawnSquare({}, White);
    for (const DataNode& entry : Assets::LoadData("Shaders/Catalog").Members())
    {
        square.SetSharedMaterial(std::make_shared<Material>(Shader::Load(entry.Key())));
        EXPECT_NO_THROW(TakePicture()) << entry.Key();
        square.SharedMaterial()->SetMainTexture(std::make_shared<Texture>(Vector2Int(2, 2)));
        EXPECT_NO_THROW(TakePicture()) << entry.Key();
    }
    for (const std::string& path : Assets::List("Materials", ".json"))
    {
        square.SetSharedMaterial(Material::Load(path));
        EXPECT_NO_THROW(TakePicture()) << path;
    }
}

// Each template names one missing thing: a sprite, material, shader, sorting layer or camera
// layer. Parsing alone must throw, before anything is spawned.
TEST_F(WorldDrawing, TemplatesThatNameMissingThingsAreRefused)
{
    for (const char* json :
         {R"({"SpriteRenderer": {"Sprite": "Sprites/Nothing"}})",
          R"({"MeshRenderer": {"Material": "Materials/Nothing"}})",
          R"({"MeshRenderer": {"Material": {"Shader": "Nothing"}}})",
          R"({"MeshRenderer": {"SortingLayer": "Nothing"}})", R"({"Camera": {"Layers": ["Nothing"]}})"})
        EXPECT_THROW(ParseTemplate(json), AssetError) << json;
}

} // namespace
} // namespace Engine
