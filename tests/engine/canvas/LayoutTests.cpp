/*
 * Checks where canvas rectangles end up, from anchors and scaling to rows, columns, grids and
 * fitters. Each test spawns a canvas from JSON, lets a frame or a forced update lay it out, and
 * compares rectangles by name with LiesAt. The expected values are x, y, width and height in
 * window pixels, counted from the bottom left. The window is 100 by 100 until a test sets another
 * size.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "support/CanvasTest.h"

namespace Engine
{
namespace
{

using CanvasLayout = CanvasTest;

TEST_F(CanvasLayout, AScaledCanvasFollowsTheWindowAndItsCamera)
{
    m_root = &Spawn(R"({"Canvas": {}, "CanvasScaler": {"Reference": [200, 200], "Match": 1}, "Children": {
        "Corner": {"Rect": {"Anchor": "TopRight", "Position": [-20, -20], "Size": 40}}}})");
    // 100 pixels for 200 units is a scale of 0.5. The named anchor also places the pivot, so the
    // top right corner is at 180 units and the left edge at 140, which gives 70 and a size of 20.
    EXPECT_TRUE(LiesAt("Corner", {70, 70, 20, 20}));

    for (const char* lens : {R"({"Orthographic": true})", R"({"FieldOfView": 40})"})
    {
        const std::string json =
            fmt::format(R"({{"Position": [3, 9, 1], "Rotation": [30, 70, 0], "Camera": {}}})", lens);
        // A canvas seen through a tilted camera of either kind must still cover the window in the
        // same way.
        m_root->RequireComponent<Canvas>().SetWorldCamera(Spawn(json).GetComponent<Camera>());
        EXPECT_TRUE(LiesAt("Corner", {70, 70, 20, 20})) << lens;
    }

    m_host.Size = {300, 200};
    RunFrames();
    // Match 1 follows the height: 200 for 200 is a scale of 1, and the extra width moves the
    // corner to 280 - 40 = 240.
    EXPECT_TRUE(LiesAt("Corner", {240, 140, 40, 40}));
}

TEST_F(CanvasLayout, ARectanglePutUnderAScreenPointStaysThere)
{
    Canvas& canvas = SpawnCanvas(R"("Marker": {"Rect": {"Size": 10}})").RequireComponent<Canvas>();
    canvas.SetWorldCamera(&SpawnFlatCamera());
    RectTransform& marker = Get<RectTransform>("Marker");

    marker.GetTransform().SetPosition(*ScreenPointToWorldPoint(canvas.GetRect(), {80, 30}, canvas.WorldCamera()));
    RunFrames();

    EXPECT_TRUE(LiesAt("Marker", {75, 25, 10, 10}));
    // The canvas centre is at (50, 50), so (80, 30) is (30, -20) from it.
    EXPECT_LT(Distance(marker.AnchoredPosition(), Vector2(30, -20)), 0.01f);
    EXPECT_TRUE(ContainsScreenPoint(marker, {84, 34}, canvas.WorldCamera()));
    EXPECT_FALSE(ContainsScreenPoint(marker, {86, 34}, canvas.WorldCamera()));
}

TEST_F(CanvasLayout, ARowSkipsInactiveAndIgnoredChildrenAndLetsGoWhenDisabled)
{
    SpawnCanvas(R"("Row": {"Row": {"Spacing": 10, "Padding": [5, 0, 0, 8], "Align": "TopLeft"}, "Children": {
        "A": {"Rect": {"Size": 20}},
        "Off": {"Rect": {"Size": 20}, "Active": false},
        "Free": {"Rect": {"Size": 20}, "LayoutElement": {"Ignore": true}},
        "B": {"Rect": {"Size": [30, 10], "Pivot": [1, 0]}}}})");
    RunFrames();
    // The padding used here is 5 on the left and 8 at the top, so A's bottom is 100 - 8 - 20 = 72.
    // B begins at 5 + 20 + 10 = 35 whatever its pivot; Off leaves no gap, and Free stays centred.
    EXPECT_TRUE(LiesAt("A", {5, 72, 20, 20}));
    EXPECT_TRUE(LiesAt("B", {35, 82, 30, 10}));
    EXPECT_TRUE(LiesAt("Free", {40, 40, 20, 20}));

    Get<HorizontalLayoutGroup>("Row").SetEnabled(false);
    Get("A").Owner().SetActive(false);
    RunFrames();
    // An enabled row would have moved B to 5 once A was gone.
    EXPECT_TRUE(LiesAt("B", {35, 82, 30, 10}));
}

TEST_F(CanvasLayout, RoomGoesToMinimumsThenPreferencesThenFlexibleChildren)
{
    SpawnCanvas(R"("Row": {"Rect": {"Anchor": "BottomLeft"}, "Row": {"Widths": "Preferred", "Heights": "Fill"},
        "Children": {"A": {"LayoutElement": {"MinWidth": 10, "Width": 30}},
                     "B": {"LayoutElement": {"MinWidth": 10, "Width": 20, "FlexibleWidth": 1}}}})");

    // At 20 both get their minimum. At 35 the 15 left over cover half of the 20 and 10 still
    // wanted, giving 20 and 15. At 90 both have their preferred width, and the flexible B takes
    // the remaining 40.
    for (const auto [room, a, b] : {std::array{20.0f, 10.0f, 10.0f}, {35.0f, 20.0f, 15.0f}, {90.0f, 30.0f, 60.0f}})
    {
        Get<RectTransform>("Row").SetSize({room, 7.0f});
        Canvas::ForceUpdateCanvases();
        EXPECT_TRUE(LiesAt("A", {0, 0, a, 7}));
        EXPECT_TRUE(LiesAt("B", {a, 0, b, 7}));
    }
}

TEST_F(CanvasLayout, AFittedColumnGrowsWithWrappedTextInOnePassEvenWhileHidden)
{
    SpawnCanvas(R"("Panel": {"Rect": {"Anchor": "Top", "Size": [50, 0]},
        "Column": {"Padding": 2, "Widths": "Fill", "Heights": "Preferred"}, "ContentSizeFitter": {"Height": "Preferred"},
        "Children": {"Body": {"Text": {"Text": "wide words wrap", "Size": 10}},
                     "Foot": {"LayoutElement": {"MinHeight": 6}}}})")
        .RequireComponent<Canvas>()
        .SetEnabled(false);
    RunFrames();

    // A line of size 10 is 12 high, and wrapping must give at least two.
    const float body = static_cast<float>(Get<Text>("Body").Arranged().LineCount()) * 12.0f;
    EXPECT_GE(body, 24.0f);
    // The height is the body, the foot's 6 and twice the padding of 2. Two lines, for example,
    // give a panel of 34 that begins at 66.
    EXPECT_TRUE(LiesAt("Panel", {25, 90 - body, 50, body + 10}));
    EXPECT_TRUE(LiesAt("Foot", {27, 92 - body, 46, 6}));
}

TEST_F(CanvasLayout, AGridWrapsAtItsWidthAndCentresTheBlock)
{
    SpawnCanvas(R"("Grid": {"Grid": {"Cell": [40, 20], "Spacing": 10},
        "Children": {"A": {"Rect": {}}, "B": {"Rect": {}}, "C": {"Rect": {}}}})");
    RunFrames();
    // Two columns take 90 and three would need 140. The block of 90 by 50 is centred, and C keeps
    // to the left column instead of being centred by itself.
    EXPECT_TRUE(LiesAt("A", {5, 55, 40, 20}));
    EXPECT_TRUE(LiesAt("B", {55, 55, 40, 20}));
    EXPECT_TRUE(LiesAt("C", {5, 25, 40, 20}));
}

TEST_F(CanvasLayout, AnAspectFitterFitsOrCoversItsParent)
{
    SpawnCanvas(R"("In": {"AspectRatioFitter": {"Ratio": 2}},
                   "Over": {"AspectRatioFitter": {"Ratio": 2, "Mode": "EnvelopeParent"}})");
    RunFrames();
    // At a ratio of 2, fitting 100 by 100 keeps the width and halves the height; covering keeps
    // the height and doubles the width.
    EXPECT_TRUE(LiesAt("In", {0, 25, 100, 50}));
    EXPECT_TRUE(LiesAt("Over", {-50, 0, 200, 100}));
}

} // namespace
} // namespace Engine
