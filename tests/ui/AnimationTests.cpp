/*
 * Steps the view layer's animations by counted frames and checks the values they hold on the way
 * and at the end. Tests spawn their objects from JSON on the fixture's canvas, start an animation,
 * run frames and read the result, often through Get(), which looks from the object spawned last.
 * The counts rest on sixty frames a second, so another frame length would shift the midway values.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/ShineEffect.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/text/Text.h"
#include "support/ToolkitTest.h"
#include "ui/animation/AnimatedLayoutElement.h"
#include "ui/animation/CanvasGroupAlphaFading.h"
#include "ui/animation/ImageFlashEffect.h"
#include "ui/animation/MenuAnimations.h"
#include "ui/animation/OffscreenOpenClose.h"
#include "ui/animation/PulsatingGraphic.h"
#include "ui/animation/ScalePulse.h"
#include "ui/animation/ShineSweepController.h"

#include <gmock/gmock.h>

namespace View
{
namespace
{

using AnimationTest = ToolkitTest;
using enum Easing::Function;

TEST_F(AnimationTest, MenuAnimationsRunWhileTimeStandsStillAndEndExactly)
{
    auto& group = Spawn<Engine::CanvasGroup>(R"({"Rect": {}, "CanvasGroup": {}})");
    // Stops scaled time, so the animation can advance on unscaled time alone.
    Engine::Time::SetScale(0.0f);
    const RoutineHandle playing = group.StartRoutine(
        MenuAnimations::ScaleAndFadeIn(&Get(), &group, 0.2f, OUT_BACK, Vector3(0.1f), Vector3(0.7f), 0.1f));
    // The delay of 0.1 seconds is six frames, so five still lie within it.
    RunFrames(5);
    EXPECT_EQ(group.GetTransform().LocalScale().x, 1.0f) << "untouched during the delay";

    float largest = 0.0f;
    // Three more frames pass the delay before the first look. The untouched scale of 1 would
    // otherwise count as the largest.
    for (RunFrames(3); playing.IsRunning(); RunFrames())
        largest = std::max(largest, group.GetTransform().LocalScale().x);
    // OUT_BACK overshoots by about a tenth of the way: from 0.1 to 0.7 is 0.6, and 0.1 + 0.6 * 1.1
    // = 0.76.
    EXPECT_NEAR(largest, 0.76f, 0.01f);
    EXPECT_EQ(group.GetTransform().LocalScale(), Vector3(0.7f));
    EXPECT_EQ(group.Alpha(), 1.0f);
}

// The way to (300, 400) is 500 units long, which at a speed of 1000 takes 0.5 seconds, or 30
// frames. Fifteen frames make half of it, and the 31st is past the end, where the position must be
// exact.
TEST_F(AnimationTest, AMoveBySpeedTakesItsDistanceOverTheSpeed)
{
    auto& rect = Spawn<RectTransform>(R"({"Rect": {}})");
    rect.StartRoutine(MenuAnimations::Translate(&rect, 1000.0f, {300, 400}));
    RunFrames(15);
    EXPECT_TRUE(IsNear(rect.AnchoredPosition(), {150, 200}, 0.1f));
    RunFrames(16);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(300, 400));
    // With no distance left the routine finishes within the call, so there is no running handle.
    EXPECT_FALSE(rect.StartRoutine(MenuAnimations::Translate(&rect, 1000.0f, {300, 400})));
}

TEST_F(AnimationTest, NoDurationCountsAsFinished)
{
    auto& group = Spawn<Engine::CanvasGroup>(R"({"CanvasGroup": {}})");
    for (const float duration : {0.0f, -1.0f})
    {
        group.SetAlpha(0.5f);
        const RoutineHandle playing = group.StartRoutine(MenuAnimations::FadeOut(&group, duration, LINEAR));
        // Checked before any frame: the final alpha is set within StartRoutine itself.
        EXPECT_EQ(group.Alpha(), 0.0f);
        RunFrames();
        EXPECT_FALSE(playing.IsRunning());
    }
}

TEST_F(AnimationTest, AFadeSwitchesItsImageOffAndCallsBackOnlyWhenItFinishes)
{
    auto& fade = Spawn<CanvasGroupAlphaFading>(R"({"Image": {}, "CanvasGroup": {}, "CanvasGroupAlphaFading": {}})");
    int completed = 0;
    fade.AnimationCompleteCallback = [&](CanvasGroupAlphaFading&) { ++completed; };

    fade.AnimateToTransparent(0.2f);
    // Half of the twelve frames that 0.2 seconds take, so the alpha is at 0.5 when the fade is
    // turned round.
    RunFrames(6);
    fade.AnimateToBlack(0.2f);
    EXPECT_NEAR(fade.CanvasGroup().Alpha(), 0.5f, 0.01f) << "it turns round where it is";
    fade.AnimateToTransparent(0.2f);
    // Fourteen frames are enough even for a full fade of twelve.
    RunFrames(14);
    EXPECT_FALSE(Get<Engine::Image>().IsEnabled());

    // Without a duration nothing is left running, yet the image must be switched on again at once.
    EXPECT_FALSE(fade.AnimateToBlack(0.0f));
    EXPECT_TRUE(Get<Engine::Image>().IsEnabled());
    // Four fades have been asked for and one callback has come, so the two that were replaced on
    // their way did not count as finished.
    EXPECT_EQ(completed, 1);

    fade.AnimateToTransparent(0.2f);
    fade.Owner().SetActive(false);
    EXPECT_FALSE(fade.IsAnimating()) << "nobody may wait for ever on a hidden panel";
}

TEST_F(AnimationTest, TheFirstCloseSnapsAndLaterSlidesStartWhereTheRectIs)
{
    auto& panel =
        Spawn<OffscreenOpenClose>(R"({"Rect": {"Position": [100, 0], "Size": 300}, "OffscreenOpenClose": {}})");
    std::string heard;
    panel.OpenCallback = [&](OffscreenOpenClose&) { heard += "open "; };
    panel.CloseCallback = [&](OffscreenOpenClose&) { heard += "closed "; };

    panel.Close(0.5f);
    // The panel goes its whole width to the left, 100 - 300 = -200, at once and in spite of the
    // half second asked for.
    EXPECT_EQ(Get().AnchoredPosition().x, -200.0f);
    panel.Open(0.5f);
    RunFrames(15);
    // Halfway between -200 and 100 is -50. The slide covers 300 units in 30 frames, about 10 a
    // frame, so the tolerance allows for one frame more or less.
    EXPECT_NEAR(Get().AnchoredPosition().x, -50.0f, 11.0f);
    RunFrames(20);
    EXPECT_NEAR(Get().AnchoredPosition().x, 100.0f, 0.001f);
    panel.Close(0.0f);
    // Two closes but one \"closed\": the first, which snapped, does not call back.
    EXPECT_EQ(heard, "open closed ");
}

TEST_F(AnimationTest, AScalePulseSwellsOnceForEachPlay)
{
    auto& pulse = Spawn<ScalePulse>(R"({"Rect": {}, "ScalePulse": {"TargetRectTm": "."}})");
    // Looks before each of its thirty frames, so the scale at the moment of the call is included.
    const auto peakOverHalfASecond = [&]
    {
        float peak = 0.0f;
        for (int i = 0; i < 30; ++i, RunFrames())
            peak = std::max(peak, pulse.GetTransform().LocalScale().x);
        return peak;
    };
    for (int i = 0; i < 2; ++i)
    {
        // The quiet half second before each play shows on the second pass that the pulse has ended
        // and does not repeat by itself.
        EXPECT_EQ(peakOverHalfASecond(), 1.0f);
        pulse.Play();
        EXPECT_EQ(peakOverHalfASecond(), 1.25f);
    }
}

TEST_F(AnimationTest, APulsatingCopyGrowsAndFadesBehindItsTarget)
{
    Spawn(R"({"Row": {}, "Children": {"Label": {"Rect": {"Size": [200, 50]}, "Text": {"Text": "NEW"},
                                                "PulsatingGraphic": {"TargetText": "."}}}})");
    RunFrames(46);
    const auto& copy = Get<Engine::Text>("Label-duplicate");
    // The first sibling is drawn first, which puts the copy behind the label.
    EXPECT_EQ(copy.GetTransform().SiblingIndex(), 0);
    EXPECT_EQ(copy.GetText(), "NEW");
    // The middle of the 1280 by 720 canvas, where the label is too.
    EXPECT_TRUE(IsNear(copy.GetTransform().Position(), {640, 360, 0}));
    // Scale and alpha share a progress of 0.875: the copy has grown by 0.3 * 0.875 to 1.2625, and
    // its alpha has dropped to 1 - 0.875 = 0.125.
    EXPECT_NEAR(copy.GetTransform().LocalScale().x, 1.0f + 0.3f * 0.875f, 0.005f);
    EXPECT_NEAR(Get<Engine::CanvasGroup>("Label-duplicate").Alpha(), 0.125f, 0.01f);

    RunFrames(62);
    EXPECT_GT(Get<Engine::CanvasGroup>("Label-duplicate").Alpha(), 0.8f) << "the second cycle";
    Get("Label").Owner().SetActive(false);
    // The copy is a sibling of the label, not its child, so hiding the label does not hide it by
    // itself; it has to be switched off along with it.
    EXPECT_FALSE(copy.Owner().IsActiveSelf());
}

// PLAY_ON_AWAKE is off, so showing the icon starts nothing unless Play() was called. The one
// request made while hidden is used up by the first showing, and the second finds none.
TEST_F(AnimationTest, APulseAskedOfAHiddenGraphicPlaysOnceItIsShown)
{
    Spawn(R"({"Rect": {}, "Children": {"Icon": {"Active": false, "Image": {},
        "PulsatingGraphic": {"TargetImage": ".", "PLAY_ON_AWAKE": false}}}})");
    // Hides the icon again after looking, so that each call begins from the hidden state.
    const auto pulsesWhenShown = [&]
    {
        Get<Transform>("Icon").Owner().SetActive(true);
        RunFrames(2);
        const bool pulses = Get("Icon-duplicate").Owner().IsActiveSelf();
        Get("Icon").Owner().SetActive(false);
        return pulses;
    };
    Get<PulsatingGraphic>("Icon").Play();
    EXPECT_TRUE(pulsesWhenShown());
    EXPECT_FALSE(pulsesWhenShown());
}

TEST_F(AnimationTest, AFlashAndAShineOfNoDurationEndHidden)
{
    auto& flash = Spawn<ImageFlashEffect>(
        R"({"Image": {}, "CanvasGroup": {}, "ImageFlashEffect": {}, "ShineEffect": {}, "ShineSweepController": {}})");
    flash.Play(Colors::Red, 0.0f, -1.0f);
    Get<ShineSweepController>().Play(0.0f, false, 0.5f);
    // The shine takes its starting position within the call, even when no time is left to move.
    EXPECT_EQ(Get<Engine::ShineEffect>().Position(), 0.5f);
    RunFrames(2);
    EXPECT_FALSE(flash.PlayRequested() || flash.Image().IsEnabled());
    // A position of -1 is where the shine rests when a sweep is over.
    EXPECT_EQ(Get<Engine::ShineEffect>().Position(), -1.0f);
}

TEST_F(AnimationTest, PlayingDuringAFlashQueuesNoSecondOne)
{
    auto& flash =
        Spawn<ImageFlashEffect>(R"({"Active": false, "Image": {}, "CanvasGroup": {}, "ImageFlashEffect": {}})");
    int flashes = 0;
    flash.EndCallback = [&](ImageFlashEffect&) { ++flashes; };
    flash.Play(Colors::Red, 0.1f, 0.2f);
    RunFrames(4);
    EXPECT_TRUE(flash.Image().IsEnabled());
    // Shows that the flash is still on its way when the second Play() comes.
    EXPECT_NEAR(flash.CanvasGroup().Alpha(), 0.5f, 0.01f);

    flash.Play(Colors::Blue, 0.1f, 0.2f);
    // The two durations add up to 0.3 seconds, so a queued second flash would have had time to end
    // and be counted.
    RunSeconds(1.0);
    EXPECT_EQ(flashes, 1);
    EXPECT_FALSE(flash.Image().IsEnabled());
}

TEST_F(AnimationTest, AReversedShineRunsDownItsRangeAndHides)
{
    const auto& shine = Spawn<Engine::ShineEffect>(R"({"Image": {}, "ShineEffect": {}, "ShineSweepController": {}})");
    Get<ShineSweepController>().Play(1.0f, true, 0.5f);
    EXPECT_EQ(shine.Position(), 0.5f);
    // A sweep of one second is 60 frames: 59 leave it just short of its end, and three more carry
    // it past.
    RunFrames(59);
    EXPECT_NEAR(shine.Position(), -0.45f, 0.01f);
    RunFrames(3);
    EXPECT_EQ(shine.Position(), -1.0f);
}

TEST_F(AnimationTest, ALayoutElementCollapsesBeforeItExpands)
{
    auto& row = Spawn<AnimatedLayoutElement>(
        R"({"LayoutElement": {"MinHeight": 50}, "AnimatedLayoutElement": {"LayoutElement": "."}})");
    // Both ways have to give the same calls at the same heights. The second pass starts from the
    // 80 that the first one left, not from the 50 in the template.
    for (const bool instant : {true, false})
    {
        std::string heard;
        // Writes down the height at the moment of each callback, which proves that both come while
        // the row is fully shut and before it grows.
        const auto note = [&](std::string_view what)
        { heard += fmt::format("{} at {} ", what, row.LayoutElement->MinHeight()); };
        const RoutineHandle playing = row.CollapseAndExpand(
            80.0f, [&] { note("shut"); }, [&] { note("opening"); }, instant);
        // The instant way does everything within the call and leaves no routine; the other one
        // still runs.
        EXPECT_EQ(playing.IsRunning(), !instant);
        RunSeconds(0.3);
        EXPECT_EQ(heard, "shut at 0 opening at 0 ");
        EXPECT_EQ(row.LayoutElement->MinHeight(), 80.0f);
    }

    row.Owner().SetActive(false);
    // On an inactive row the collapse is refused with a log message and its callback must not
    // come, yet the row has to count as collapsed.
    row.Collapse(0.0f, [] { ADD_FAILURE(); });
    EXPECT_TRUE(row.IsCollapsed());
    EXPECT_THAT(m_logLines.back(), testing::HasSubstr("Cannot collapse"));
}

} // namespace
} // namespace View
