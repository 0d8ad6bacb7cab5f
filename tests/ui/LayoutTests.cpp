/*
 * Checks how layouts respond to screen shape, parent bounds, scrolling and changing text.
 * Templates are spawned, frames are run so that the layout components can act, and the resulting
 * sizes and positions are compared with worked numbers. The static helpers of UiUtil are called
 * directly and need no frames.
 */
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/text/Text.h"
#include "support/ToolkitTest.h"
#include "ui/layout/CustomAspectRatioFitter.h"
#include "ui/layout/CustomCanvasScaler.h"
#include "ui/layout/ScrollRectCenterer.h"
#include "ui/layout/UiUtil.h"

namespace View
{
namespace
{

using LayoutTest = ToolkitTest;

TEST_F(LayoutTest, ScalingLetterboxAndAspectFollowTheScreen)
{
    struct Case
    {
        Engine::Vector2Int Screen;
        float Match;
        float Bar;
        float Aspect;
    };
    Spawn(R"({"Canvas": {}, "CustomCanvasScaler": {},
        "ScreenLetterboxer": {"Canvas": ".", "CanvasScaler": ".", "BgTop": "Top", "BgBottom": "Bottom"},
        "Children": {"Top": {"Image": {}}, "Bottom": {"Image": {}},
                     "Panel": {"CustomCanvasScaler": {}, "CustomAspectRatioFitter": {}}}})");
    // All cases run on the same spawned canvas, so each also shows that values are worked out anew
    // when the screen changes. The second case hides the bars and the third must bring them back.
    // Only the tall last screen gets a narrowed aspect, 0.5625 or 9:16.
    for (const Case& each : {Case{{1920, 1080}, 0.0f, 128.0f, 1.0f}, Case{{2532, 1170}, 1.0f, 0.0f, 1.0f},
                             Case{{1000, 1000}, 0.0f, 682.0f, 1.0f}, Case{{2800, 1170}, 1.0f, 0.0f, 1.0f},
                             Case{{1000, 2000}, 0.5f, 1948.0f, 0.5625f}})
    {
        SCOPED_TRACE(each.Screen.x);
        m_host.Size = each.Screen;
        RunFrames();
        EXPECT_EQ(Get<CustomCanvasScaler>("Panel").MatchWidthOrHeight(), each.Match);
        // A hidden bar may keep its old height, so it is counted as zero.
        EXPECT_EQ(Get("Top").Owner().IsActiveSelf() ? Get("Top").Size().y : 0.0f, each.Bar);
        EXPECT_EQ(Get<CustomAspectRatioFitter>("Panel").AspectRatio(), each.Aspect);
    }
}

TEST_F(LayoutTest, ARectIsKeptWithinItsParentsMargins)
{
    Spawn(
        R"({"Rect": {"Size": [400, 300]}, "Children": {"Tip": {"Rect": {"Position": [500, -500], "Size": [100, 50]}}}})");
    // The parent reaches 200 to the right and 150 down from its centre. Less half the child and
    // the margin, that leaves x = 200 - 50 - 25 = 125 and y = -(150 - 25 - 25) = -100.
    UiUtil::LimitToParentBounds(Get("Tip"), Get(), 25.0f, 25.0f);
    EXPECT_EQ(Get("Tip").AnchoredPosition(), Vector2(125, -100));
}

TEST_F(LayoutTest, ScrollPositionsCentreTheTargetAndSurviveContentThatFits)
{
    // Centring a target at 90 in a view of 200 would need an offset of -10, which is clamped to
    // the start.
    EXPECT_EQ(UiUtil::CalculateScrollRectHorizontalNormalizedPosition(90, 1000, 200, false), 0.0f);
    // (300 - 100) / (1000 - 200) = 0.25. The vertical case has the same distance measured from the
    // other end, so it gives 0.75.
    EXPECT_EQ(UiUtil::CalculateScrollRectHorizontalNormalizedPosition(300, 1000, 200, false), 0.25f);
    EXPECT_EQ(UiUtil::CalculateScrollRectVerticalNormalizedPosition(-300, 1000, 200, true), 0.75f);
    // Content as long as the view leaves no scroll range, and the division by zero has to be
    // avoided.
    EXPECT_EQ(UiUtil::CalculateScrollRectHorizontalNormalizedPosition(100, 200, 200, false), 0.0f);
}

TEST_F(LayoutTest, AListScrollsJustFarEnoughToShowItsTarget)
{
    Spawn(
        R"({"Rect": {"Size": 200}, "ScrollRect": {"Content": "Rows"}, "ScrollRectCenterer": {"TargetRectTm": "Rows/Row"},
        "Children": {"Rows": {"Rect": {"Anchor": "Top", "Size": [200, 1000]},
                              "Children": {"Row": {"Rect": {"Anchor": [0.5, 1, 0.5, 1], "Position": [0, -600], "Size": 50}}}}}})");
    EXPECT_FALSE(UiUtil::IsVerticallyVisibleInParent(Get(), Get("Rows/Row")));
    RunSeconds(2.0);
    // The row's lower edge is 625 below the top of the list, and 625 - 200 = 425 just brings it
    // into view. Centring it would have taken 500.
    EXPECT_NEAR(Get("Rows").AnchoredPosition().y, 425.0f, 0.5f);
    EXPECT_TRUE(UiUtil::IsVerticallyVisibleInParent(Get(), Get("Rows/Row")));

    // Now the list is no taller than the view, so it must return to the start whatever the
    // target's position.
    Get("Rows").SetSize({200, 200});
    RunSeconds(2.0);
    EXPECT_NEAR(Get("Rows").AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(LayoutTest, ALayoutElementFollowsATextThatIsFittedOnlyWhenItChanges)
{
    auto& text =
        Spawn<Engine::Text>(R"({"Rect": {}, "Text": {"Text": "Hi"}, "ContentSizeFitter": {"Width": "Preferred"},
        "ContentSizeFitterOptimizer": {}, "Children": {"Follower": {"LayoutElement": {},
            "LayoutContentSizeFitter": {"TargetTm": "..", "DynamicMinWidth": true, "ExtraMinWidth": 10}}}})");
    RunFrames(2);
    text.SetText("A good deal longer");
    RunFrames(2);
    EXPECT_NEAR(Get<Engine::LayoutElement>("Follower").MinWidth(), text.PreferredWidth() + 10.0f, 0.01f);
    // The text has not changed since the last fit, so a size set by hand must survive the frame. A
    // fitter running every frame would overwrite it.
    Get().SetSize({5, 5});
    RunFrames();
    EXPECT_EQ(Get().Size().x, 5.0f);
}

} // namespace
} // namespace View
