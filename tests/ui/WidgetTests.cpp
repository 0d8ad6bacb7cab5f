/*
 * Checks widgets by spawning them from JSON, feeding them values or clicks, and running just
 * enough frames to catch them midway or finished. Several tests reuse a widget or switch it off in
 * the middle of an animation, since leftovers from earlier use are the main risk. Frame counts
 * assume sixty frames a second unless a test sets the frame length itself.
 */
#include "campaign/heroes/ItemInstance.h"
#include "content/characters/ConfigHeroes.h"
#include "content/items/ConfigItems.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/ShineEffect.h"
#include "engine/canvas/text/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "support/ToolkitTest.h"
#include "ui/layer/MaterialResources.h"
#include "ui/layer/SpriteResources.h"
#include "ui/widgets/AnimatedProgressBar.h"
#include "ui/widgets/AnimatedTextCounter.h"
#include "ui/widgets/CustomImage.h"
#include "ui/widgets/FixedDropShadow.h"
#include "ui/widgets/IconWithText.h"
#include "ui/widgets/ImageProgressBar.h"
#include "ui/widgets/MaskedProgressBar.h"
#include "ui/widgets/RewardCell.h"
#include "ui/widgets/StarContainer.h"

namespace View
{
namespace
{

using WidgetTest = ToolkitTest;

TEST_F(WidgetTest, ACounterCountsUpDropsAtOnceAndNeverShowsLessThanZero)
{
    auto& counter = Spawn<AnimatedTextCounter>(R"({"Text": {}, "AnimatedTextCounter": {}})");
    counter.Initialize("x", "/20", 0.13f);
    counter.Set(100);
    counter.Queue(30);
    counter.Queue(20);
    // 0.13 s is a little under eight frames, so after five the count is still on its way from 100
    // to 150.
    RunFrames(5);
    EXPECT_EQ(counter.Text().GetText(), "x138/20");

    // A drop waits its turn in the queue but is not animated: one frame shows 150 and the next
    // shows 0.
    counter.Queue(-200);
    RunFrames(4);
    EXPECT_EQ(counter.Text().GetText(), "x150/20") << "the running count finishes first";
    RunFrames();
    EXPECT_EQ(counter.Text().GetText(), "x0/20");
    // The floor at zero applies only to the text. The value keeps its sign, so a later gain is
    // added to -50 and not to 0.
    EXPECT_EQ(counter.GetCurrentNumericalValue(), -50);
    EXPECT_FALSE(counter.IsAnimating());
}

TEST_F(WidgetTest, ACounterEndsExactlyOnHugeNumbersAndDoesNotWrap)
{
    constexpr std::int64_t Top = std::numeric_limits<std::int64_t>::max();
    auto& counter = Spawn<AnimatedTextCounter>(R"({"Text": {}, "AnimatedTextCounter": {}})");
    // Near this limit a double cannot tell neighbouring integers apart, so the end value must be
    // set as an integer and not taken from the interpolation. The first step reaches Top - 2; the
    // second would pass the limit by one and must stop at it.
    counter.Set(Top - 5);
    for (const std::int64_t expected : {Top - 2, Top})
    {
        counter.Queue(3);
        RunFrames(4);
        // Looks in midway, where a wrapped sum would show as a negative number.
        EXPECT_GT(counter.GetCurrentNumericalValue(), 0);
        RunFrames(10);
        EXPECT_EQ(counter.GetCurrentNumericalValue(), expected);
    }
}

TEST_F(WidgetTest, ASliderBarThatIsHiddenMidwayShowsItsTarget)
{
    auto& bar = Spawn<AnimatedProgressBar>(R"({"Slider": {}, "AnimatedProgressBar": {}})");
    bar.AnimateToNormalizedValue(0.8f, 1.0f);
    RunFrames(30);
    // The bar moves linearly, so half of the second gives half of 0.8.
    EXPECT_NEAR(bar.GetNormalizedValue(), 0.4f, 0.001f);
    // A hidden bar gets no more frames to finish in, so it takes its target at once. Animations
    // asked for while it is hidden do the same.
    bar.Owner().SetActive(false);
    EXPECT_EQ(bar.GetNormalizedValue(), 0.8f);
    bar.AnimateToNormalizedValue(0.2f, 1.0f);
    EXPECT_EQ(bar.GetNormalizedValue(), 0.2f);
}

TEST_F(WidgetTest, ASliderBarAndACounterOfNoDurationJumpToTheirTargets)
{
    auto& bar = Spawn<AnimatedProgressBar>(R"({"Slider": {}, "AnimatedProgressBar": {}})");
    // The bar must jump within the call, since no frame runs before the check. The counter below
    // takes its queue up in the frames that follow.
    bar.AnimateToNormalizedValue(0.7f, 0.0f);
    EXPECT_EQ(bar.GetNormalizedValue(), 0.7f);

    auto& counter = Spawn<AnimatedTextCounter>(R"({"Text": {}, "AnimatedTextCounter": {"AnimationDuration": 0}})");
    counter.Queue(40);
    RunFrames(2);
    EXPECT_EQ(counter.Text().GetText(), "40");
    EXPECT_FALSE(bar.Animating() || counter.IsAnimating());
}

TEST_F(WidgetTest, AnImageBarMakesAShowOfBeingFull)
{
    auto& bar = Spawn<ImageProgressBar>(R"({"Rect": {"Size": [200, 20]},
        "ImageProgressBar": {"Fg": "Fill", "Fg2": "Preview", "Tip": "Tip", "Icon": "Icon", "ShineFx": "Fill", "BlingFx": "Burst",
                             "ShowIconWhenFull": true, "LoopShineFxWhenFull": true, "ShowBlingFxWhenFull": true},
        "Children": {"Fill": {"Image": {"Fill": "Right"}, "ShineEffect": {}, "ShineSweepController": {}},
                     "Preview": {"Image": {}, "AnimatedImageColor": {}},
                     "Tip": {"Image": {}}, "Icon": {"Image": {}}, "Burst": {"ParticleSystem": {"Loop": true, "Rate": 10}}}})");
    // Silences the looping burst first, so that any emission seen later was started by the bar.
    bar.BlingFx->Stop();
    bar.SetNormalizedValue(0.3f, 0.6f);
    // 0.3 of the width of 200 puts the tip at 60. The second value, 0.6, lies ahead of the first,
    // so the preview is shown.
    EXPECT_NEAR(Get("Tip").AnchoredPosition().x, 60.0f, 0.001f);
    EXPECT_FALSE(bar.Icon->Owner().IsActiveSelf());
    EXPECT_TRUE(Get<Engine::Image>("Preview").IsEnabled());

    bar.AnimateToNormalizedValue(1.0f, 0.0f, Easing::Function::OUT_EXPO);
    RunFrames();
    EXPECT_FALSE(bar.IsAnimating());
    EXPECT_FALSE(Get<Engine::Image>("Preview").IsEnabled());
    EXPECT_FALSE(bar.Tip->IsEnabled());
    EXPECT_TRUE(bar.Icon->Owner().IsActiveSelf());
    EXPECT_GT(Get<Engine::ShineEffect>("Fill").Position(), 0.0f);
    EXPECT_TRUE(bar.BlingFx->IsEmitting());

    // The bar is still full here. Only reaching full starts the burst, so stopping it by hand must
    // hold on the next frame.
    bar.BlingFx->Stop();
    RunFrames();
    EXPECT_FALSE(bar.BlingFx->IsEmitting()) << "one burst each time it fills";
}

TEST_F(WidgetTest, AMaskedBarUncoversItsForegroundRatherThanSqueezingIt)
{
    Spawn<MaskedProgressBar>(R"({"Rect": {"Size": [200, 40]},
        "MaskedProgressBar": {"ForegroundMask": "Mask", "Foreground": "Mask/Fill", "ForegroundMargin": 5},
        "Children": {"Mask": {"Rect": {}, "Children": {"Fill": {"Rect": {}}}}}})")
        .refresh();
    // The template names no slider, so the masked bar has to bring its own.
    Get<Engine::Slider>().SetNormalizedValue(0.25f);
    RunFrames();
    // The mask takes 0.25 of 200 = 50. The fill keeps the full size less the margin on both sides,
    // 200 - 10 by 40 - 10, so its picture is cut off and not squeezed.
    EXPECT_TRUE(IsNear(Get("Mask").Size(), {50, 40}));
    EXPECT_TRUE(IsNear(Get("Mask/Fill").Size(), {190, 30}));
}

TEST_F(WidgetTest, StarsAreReusedAndTheSurplusHidden)
{
    auto& stars = Spawn<StarContainer>(R"({"Grid": {}, "StarContainer": {"StarGrid": ".", "StarCellPrototype": "Star"},
        "Children": {"Star": {"Image": {}, "IconWithText": {"Icon": "."}}}})");
    // Draws the cells as text: '*' for a white star, 'o' for a tinted one, a blank for a cell
    // whose icon is off, and '-' for a hidden cell.
    const auto row = [&]
    {
        std::string seen;
        for (const Handle<IconWithText>& star : stars.GetStarCells())
        {
            const char look = star->Icon->GetColor() == Colors::White ? '*' : 'o';
            seen += !star->Owner().IsActiveSelf() ? '-' : (star->Icon->IsEnabled() ? look : ' ');
        }
        return seen;
    };
    stars.Reconstruct(2, 5, false);
    EXPECT_EQ(row(), "**   ");
    // Five cells exist from the first call. Three are reused, the two left over are hidden but
    // stay in the list, and the flag turns missing stars from blanks into tinted ones.
    stars.Reconstruct(1, 3, true);
    EXPECT_EQ(row(), "*oo--");
}

TEST_F(WidgetTest, AReusedRewardCellKeepsNothingOfItsLastUse)
{
    // Has to exist before the cell is filled, because its icon comes from these sprites.
    Binder::SpriteResources.Emplace();
    auto& cell = Spawn<RewardCell>(R"({"Extends": "Prefabs/Ui_Elements/RewardCell"})");
    int clicks = 0;

    cell.Initialize(GameLogic::ResourceType::Coin, 250, [&](RewardCell&) { ++clicks; });
    EXPECT_EQ(cell.CornerText->GetText(), "250");
    Click(cell);
    // Set by hand to stand for what an earlier use leaves behind; the next Initialize must clear
    // both.
    cell.BgSelected->SetActive(true);
    cell.Notifier->Owner().SetActive(true);

    cell.Initialize(Config::ConfigHeroes::Heroes().front());
    EXPECT_FALSE(cell.Icon->IsEnabled() || cell.CornerText->IsEnabled()) << "the hero has no icon";
    EXPECT_FALSE(cell.BgSelected->IsActiveSelf() || cell.Notifier->Owner().IsActiveSelf());
    Click(cell);
    // The hero was given no callback, so the second click must not reach the one from the coin.
    EXPECT_EQ(clicks, 1);

    cell.Initialize(GameLogic::ItemInstance{.Level = 12, .Template = &Config::ConfigItems::GetTemplate("Boots001")});
    EXPECT_TRUE(cell.Icon->IsEnabled() && cell.CornerText->IsEnabled());
    EXPECT_EQ(cell.Icon->GetSprite()->Name(), "boots001_standardboots");
    EXPECT_EQ(cell.Icon->GetTransform().LocalScale(), Vector3(1.0f));
    EXPECT_EQ(cell.CornerText->GetText(), "Lv 12");
}

TEST_F(WidgetTest, ADisabledImageGetsItsOwnAlphaAndShadowBack)
{
    auto& image = Spawn<CustomImage>(R"({"CustomImage": {"Color": [1, 0, 0, 0.8], "Disabled": true}})");
    // The material comes from a separate MaterialResources yet compares equal, so the disabled
    // material is shared between instances.
    EXPECT_EQ(image.GetMaterial(), MaterialResources().UiDisabled());
    EXPECT_FALSE(image.ActiveShadow()->IsEnabled());
    image.SetDisabled(false);
    // The alpha of 0.8 has to be remembered while the image is disabled, or enabling it would
    // return it fully opaque.
    EXPECT_EQ(image.GetColor(), Colors::Red.WithAlpha(0.8f));
    EXPECT_EQ(image.GetMaterial(), nullptr);
    EXPECT_TRUE(image.ActiveShadow()->IsEnabled());
}

TEST_F(WidgetTest, AnAnimatedButtonSinksUnderThePointerAndItsCellHearsTheClick)
{
    // The click travels from the button to the cell's own OnClick and from there to ClickCallback,
    // which receives the cell.
    auto& cell = Spawn<IconWithText>(R"({"Image": {}, "Button": {"OnClick": "OnClick"}, "CustomButtonAnimator": {},
                                         "IconWithText": {"Button": "."}})");
    const IconWithText* clicked = nullptr;
    cell.ClickCallback = [&](IconWithText& which) { clicked = &which; };
    HoldMouse({100, 100});
    // The scale is eased, so both the sinking and the return need time before they can be checked.
    RunSeconds(0.2);
    EXPECT_LT(cell.Button->CurrentLook().Scale, 0.97f);
    ReleaseMouse({100, 100});
    RunSeconds(0.2);
    EXPECT_NEAR(cell.Button->CurrentLook().Scale, 1.0f, 0.001f);
    EXPECT_EQ(clicked, &cell);
}

TEST_F(WidgetTest, TheFrameRateSkipsFramesOfNoLength)
{
    const auto& text = Spawn<Engine::Text>(R"({"Text": {}, "FpsCounter": {"Text": "."}})");
    for (int i = 0; i < 40; ++i)
    {
        // Even frames last nothing and odd ones 1/32 s. Counting all of them would give 64 a
        // second, while leaving out the empty ones gives 32.
        m_host.FrameSeconds = i % 2 * (1.0 / 32.0);
        RunFrames();
    }
    EXPECT_EQ(text.GetText(), "32");
}

} // namespace
} // namespace View
