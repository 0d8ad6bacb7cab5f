/*
 * Checks what a canvas looks like by reading pixels of a rendered picture of 100 by 100. The
 * fixture spawns a flat camera before each test; the test then spawns its graphics, calls
 * TakePicture and looks at single points, at the four quadrants, or at how many pixels have one
 * exact colour. Positions count from the bottom left. Every change to the scene needs a new
 * picture before it can be seen, which LitQuadrants takes by itself.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/ShineEffect.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/resources/Sprite.h"
#include "support/CanvasTest.h"

namespace Engine
{
namespace
{

class CanvasPainting : public CanvasTest
{
protected:
    /// The middles of the four quadrants, clockwise from the top right: '#' where they are bright.
    std::string LitQuadrants()
    {
        TakePicture();
        std::string lit;
        for (const Vector2Int& at : {Vector2Int(75, 75), {75, 25}, {25, 25}, {25, 75}})
            lit += ColorAt(at.x, at.y).r > 0.5f ? '#' : '.';
        return lit;
    }

    // Counts exact matches in the last picture taken, so the mixed colours on smoothed edges are
    // left out.
    int CountPixels(const Color& color) const
    {
        int count = 0;
        for (int i = 0; i < 100 * 100; ++i)
            count += m_picture->GetPixel(i % 100, i / 100) == Color32::From(color);
        return count;
    }

    /// A blue square of 30 in a red frame of 10.
    static std::shared_ptr<Sprite> Framed()
    {
        return std::make_shared<Sprite>("Framed", R"(<svg width="30" height="30" data-border="10">
            <rect width="30" height="30" fill="#f00"/><rect x="10" y="10" width="10" height="10" fill="#00f"/></svg>)");
    }

    Camera& m_camera = SpawnFlatCamera();
};

TEST_F(CanvasPainting, AFilledImageGrowsItsOwnWay)
{
    SpawnCanvas(R"("Bar": {"Image": {}})");
    Image& image = Get<Image>("Bar");
    using enum FillDirection;
    // Three tenths reach past a quadrant's middle at 25 but not the one at 75. Round fills start
    // at the top: the middles lie at 45, 135, 225 and 315 degrees, so 0.2 (72 degrees) passes one
    // and 0.7 (252 degrees) passes three.
    const std::tuple<FillDirection, float, std::string_view> cases[] = {
        {Right, 0.3f, "..##"},
        {Left, 0.3f, "##.."},
        {Up, 0.3f, ".##."},
        {Down, 0.3f, "#..#"},
        {Clockwise, 0.0f, "...."},
        {Clockwise, 0.2f, "#..."},
        {Clockwise, 0.7f, "###."},
        {Clockwise, 1.0f, "####"},
        {CounterClockwise, 0.2f, "...#"},
        {CounterClockwise, 0.7f, ".###"},
    };
    for (const auto& [fill, amount, lit] : cases)
    {
        image.Format().Fill = fill;
        image.SetFillAmount(amount);
        EXPECT_EQ(LitQuadrants(), lit) << EnumName(fill) << " " << amount;
    }
}

TEST_F(CanvasPainting, SlicingKeepsTheBorderAndPreservingTheAspectKeepsTheShape)
{
    SpawnCanvas(R"("Panel": {"Rect": {"Size": [100, 60]}, "Image": {}})");
    Image& image = Get<Image>("Panel");
    image.SetSprite(Framed());
    TakePicture();
    // The border keeps its 10 pixels when sliced, so 8 is still red and 18 already blue.
    EXPECT_TRUE(Shows(8, 50, Colors::Red));
    EXPECT_TRUE(Shows(18, 50, Colors::Blue));

    image.Format() = {.Sliced = false, .PreserveAspect = true};
    TakePicture();
    // Keeping the shape makes a square of 60 from 20 to 80, which leaves 18 empty. Its border
    // grows to 20 and reaches 40, so 36 is red.
    EXPECT_TRUE(Shows(18, 50, Colors::Black));
    EXPECT_TRUE(Shows(36, 50, Colors::Red));
}

TEST_F(CanvasPainting, MasksNestAndTurnWithTheirRectangles)
{
    SpawnCanvas(R"("Half": {"Rect": {"Anchor": [0, 0, 1, 0.5]}, "Mask": {"ShowGraphic": false}, "Image": {},
        "Children": {"Diamond": {"Rect": {"Anchor": [0.5, 1, 0.5, 1], "Size": 50}, "Rotation": [0, 0, 45], "Mask": {},
            "Children": {"Paint": {"Rect": {"Size": 300}, "Image": {"Color": "#f00"}}}}}})");
    TakePicture();
    // The diamond's centre is at (50, 50) and its corners are about 35 away. (50, 18) is inside,
    // though an unturned square would end at 25; (28, 28) is in that square but outside the
    // diamond; (50, 55) is in the diamond but above the lower half.
    EXPECT_TRUE(Shows(50, 18, Colors::Red));
    EXPECT_TRUE(Shows(28, 28, Colors::Black));
    EXPECT_TRUE(Shows(50, 55, Colors::Black));
}

TEST_F(CanvasPainting, CanvasesAreDrawnInSortingOrderAndGroupsMultiply)
{
    // The canvas with the higher order is spawned first, so order of creation cannot pass for
    // sorting order.
    SceneObject& top =
        SpawnCanvas(R"("Left": {"Rect": {"Anchor": [0, 0, 0.5, 1]}, "Image": {"Color": "#f00"}})", R"("Order": 2)");
    SceneObject& bottom = SpawnCanvas(R"(
        "Faded": {"CanvasGroup": {"Alpha": 0.5}, "Children": {
            "Upper": {"Rect": {"Anchor": [0, 0.5, 1, 1]}, "Canvas": {"OverrideSorting": true, "Order": 3},
                      "CanvasGroup": {"Alpha": 0.5}, "Image": {"Color": "#0f0"}}}},
        "All": {"Image": {"Color": "#00f"}})");
    for (SceneObject* canvas : {&top, &bottom})
        canvas->RequireComponent<Canvas>().SetWorldCamera(&m_camera);
    TakePicture();
    EXPECT_TRUE(Shows(25, 25, Colors::Red));
    EXPECT_TRUE(Shows(75, 25, Colors::Blue));
    // Upper leaves its parent's order and is drawn last, yet keeps the group's alpha: 0.5 * 0.5 =
    // 0.25 of green over red.
    EXPECT_TRUE(Shows(25, 75, {0.75f, 0.25f, 0.0f}));

    // Upper goes dark with the canvas above it, in spite of its own sorting.
    bottom.RequireComponent<Canvas>().SetEnabled(false);
    TakePicture();
    EXPECT_TRUE(Shows(75, 75, Colors::Black));
}

TEST_F(CanvasPainting, TextIsAsSharpOnAScaledCanvasAndWearsItsOutlineAndShadow)
{
    SpawnCanvas(R"("Label": {"Text": {"Text": "H", "Size": 60}})");
    TakePicture();
    const int solidPixels = CountPixels(Colors::White);
    EXPECT_GT(solidPixels, 400);
    // The first label must be gone, or its white would be counted again.
    DestroyImmediate(*m_root);

    // A reference of 10 is a scale of 10, so size 6 covers the same 60 pixels as before.
    Spawn(R"({"Canvas": {}, "CanvasScaler": {"Reference": 10}, "Children": {"Label": {
        "Text": {"Text": "H", "Size": 6, "Outline": 0.3, "OutlineColor": "#f00"},
        "Shadow": {"Color": "#00f", "Distance": [0, -1]}}}})");
    TakePicture();
    // Glyphs must be drawn at their final size; enlarged ones would have blurred edges and fewer
    // pure white pixels.
    EXPECT_NEAR(CountPixels(Colors::White), solidPixels, 10);
    EXPECT_GT(CountPixels(Colors::Red), 200);
    EXPECT_GT(CountPixels(Colors::Blue), 100);
}

TEST_F(CanvasPainting, TextSurvivesTheGlyphAtlasFillingUp)
{
    // Huge lies far above the picture, so it fills the atlas without adding white pixels.
    SpawnCanvas(R"("Label": {"Text": {"Text": "H", "Size": 60}}, "Huge": {"Rect": {"Position": [0, 900]},
                   "Text": {"Text": "ABCDEFGHKMNOPQRSUVWXYZ", "Outline": 9}})");
    TakePicture();
    const int solidPixels = CountPixels(Colors::White);
    // Ten new sizes ask for ever more glyphs, while the label's H has to come out the same each
    // time. The spaces put around it draw nothing.
    for (float size = 240.0f; size < 250.0f; ++size)
    {
        Get<Text>("Huge").SetFontSize(size);
        Get<Text>("Label").SetText(" H ");
        RunFrames();
        TakePicture();
        ASSERT_EQ(CountPixels(Colors::White), solidPixels) << size;
    }
}

TEST_F(CanvasPainting, AButtonsLookCoversAllItsGraphicsAndMovesOnlyItsFace)
{
    SpawnCanvas(R"("Go": {"Rect": {"Size": 60}, "Image": {"Color": "#00f"},
        "Button": {"Face": "Face", "Pressed": {"Offset": [0, -10], "Tint": "#808080"},
                   "Disabled": {"Material": "Materials/ui_disabled"}},
        "Children": {"Face": {"Rect": {"Anchor": "Stretch", "Inset": [0, 20, 0, 0]}, "Image": {"Color": "#f00"}}}})");
    HoldMouse({50, 50});
    RunSeconds(0.3);
    TakePicture();
    // The face covers 40 to 80 at rest and 30 to 70 when pressed, so red at 35 shows that it
    // moved, and the half brightness shows the tint. At 25 the button's own blue is tinted too.
    EXPECT_TRUE(Shows(50, 35, {0.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(Shows(50, 25, {0.0f, 0.0f, 0.5f}));

    Get<Button>("Go").SetInteractable(false);
    RunSeconds(0.3);
    TakePicture();
    // The point is on the red face, so equal red and green mean that the disabled material greyed
    // the child as well.
    EXPECT_NEAR(ColorAt(50, 50).r, ColorAt(50, 50).g, 0.05f);
}

TEST_F(CanvasPainting, TheShineCrossesTheGraphicAndIsGoneAtEitherEnd)
{
    SpawnCanvas(R"("Bar": {"Image": {"Color": "#000"}, "ShineEffect": {"Angle": 0, "Color": "#fff"}})");
    // The bar is black, so whatever is bright is the shine. At -0.37 it covers the middles on the
    // left, at 0.37 those on the right, and at -1 and 1 it has left the bar.
    for (const auto& [position, lit] : {std::pair{-1.0f, "...."}, {-0.37f, "..##"}, {0.37f, "##.."}, {1.0f, "...."}})
    {
        Get<ShineEffect>("Bar").SetPosition(position);
        EXPECT_EQ(LitQuadrants(), lit) << position;
    }
}

} // namespace
} // namespace Engine
