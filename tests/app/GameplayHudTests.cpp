/*
 * Checks the fight's on-screen display against the simulation beneath it: movement and skill
 * input, status bars, round progress, announcements, combat texts and portal markers. Input is
 * injected as raw mouse and key events and read back from the simulation or hero, while the
 * simulation's changes are read back from widgets. Positions are compared in screen pixels and
 * directions after the camera's turn, so the helpers of the fixture translate between room and
 * screen. Many checks run frames between cause and effect; where none are run, the immediate
 * reaction is itself the point.
 */
#include "campaign/arena/EnvBlock.h"
#include "content/characters/CharacterId.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "menus/hud/widgets/DotProgressBar.h"
#include "menus/hud/widgets/OobMarkerCell.h"
#include "menus/hud/widgets/SkillButton.h"
#include "menus/hud/widgets/StatusIndicators.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/views/GameplayView.h"
#include "support/FightTest.h"
#include "ui/input/CustomFloatingJoystick.h"
#include "ui/layer/EventBus.h"
#include "ui/layer/InputSystem.h"
#include "ui/widgets/IconWithText.h"
#include "ui/widgets/ImageProgressBar.h"
#include "ui/widgets/RewardCell.h"

#include <gmock/gmock.h>

namespace View
{
namespace
{

using Engine::Input;
using Engine::Key;
using GameLogic::SkillType;
using testing::Contains;
using Mode = CombatTextMenu::AnimationMode;

class FightHud : public FightTest
{
protected:
    static Vector2 OnScreen(const Vector3& world)
    {
        return Binder::GameplayView->GameplayCamera->Camera->WorldToScreenPoint(world);
    }

    /// The way a direction of the room points on the screen.
    static Vector2 Heading(const Vector3& direction)
    {
        // The camera may be turned relative to the room, so room directions are turned with it
        // before they are compared. Height is dropped: x and z of the result become right and up
        // on the screen.
        const Vector3 turned =
            Binder::GameplayView->GameplayCamera->RotateDirToMatchCameraRandomRotation(direction, true);
        return {turned.x, turned.z};
    }

    static bool IsCharged(SkillType type) { return Hero().GetSkillInstance(type).ChargesRemaining > 0; }
    // The first skill of the hero's template is the one that the tests find on the first skill
    // button.
    static SkillType Dash() { return Hero().Template->Skills.front(); }

    static std::vector<CombatTextMenu*> ShownTexts()
    {
        std::vector<CombatTextMenu*> cells = Hud().Owner().GetComponentsInChildren<CombatTextMenu>();
        // Cells stay among the children after their text has ended, so hidden ones have to be left
        // out.
        std::erase_if(cells, [](const CombatTextMenu* cell) { return cell->IsHidden(); });
        return cells;
    }

    // Leaves the button held down, so that a test can look at the drag while it lasts; releasing
    // it is up to the caller.
    void Drag(Vector2 from, Vector2 to)
    {
        Input::InjectMouseMove(from);
        Input::InjectMouseButton(true);
        RunSeconds(0.15);
        Input::InjectMouseMove(to);
        RunFrames(2);
    }
};

TEST_F(FightHud, TheStickOutranksTheKeysAndBothCountAsPlayerInput)
{
    int inputs = 0;
    Binder::EventBus->OnPlayerGameplayInput.Add(&inputs, [&] { ++inputs; });
    Input::InjectKey(Key::W, true);
    Input::InjectKey(Key::A, true);
    RunFrames();
    // W and A together must give up and left at length one, not the longer sum of both.
    EXPECT_LT(Distance(Heading(Simulation().PlayerInputMoveVector), Normalized(Vector2(-1, 1))), 1e-3f);
    EXPECT_GT(inputs, 0);
    // The handler writes to a local variable, so it must be gone before the test returns.
    Binder::EventBus->OnPlayerGameplayInput.RemoveAll(&inputs);

    // The keys are still held, so a heading straight to the right shows that the stick overrides
    // them instead of being added to them.
    Drag({300, 300}, {500, 300});
    EXPECT_LT(Distance(Heading(Simulation().PlayerInputMoveVector), Vector2(1, 0)), 1e-3f);
    EXPECT_TRUE(Hud().VirtualJoystickMove->DirectionalIndicator().IsEnabled());

    // With the keys released, the held stick is the only source of movement left, and the zero
    // vector must come from the menu taking it away.
    Input::InjectKey(Key::W, false);
    Input::InjectKey(Key::A, false);
    Stroke(Key::Escape);
    EXPECT_EQ(Simulation().PlayerInputMoveVector, Vector3()) << "opening a menu lets go of the stick";
}

TEST_F(FightHud, ASkillStartsByTapOrKeyAndItsRingRunsThroughTheCooldown)
{
    const SkillButton& dash = *Hud().SkillButtons[0];
    Tap(dash.Owner());
    EXPECT_FALSE(IsCharged(Dash()));
    RunUntil([&] { return !dash.IsReady(); });
    // The ring starts nearly empty and fills up as the charge comes back, so it is low just after
    // the use and high when the button is ready.
    EXPECT_LT(dash.ProgressBar->FillAmount(), 0.3f);
    EXPECT_FALSE(dash.ReadyFx->IsActiveSelf());
    RunUntil([&] { return dash.IsReady(); });
    EXPECT_GT(dash.ProgressBar->FillAmount(), 0.8f);

    EXPECT_EQ(Hud().SkillButtons[1]->SkillType(), SkillType::Barrage);
    Stroke(Key::E);
    EXPECT_FALSE(IsCharged(SkillType::Barrage));
}

TEST_F(FightHud, SkillKeysDoNotReachHiddenBlockedOrCoveredButtons)
{
    // Three presses follow, each with the button out of reach in another way: hidden, with input
    // disabled, and under the pause menu. One that got through would spend the charge, so a single
    // check serves for all three.
    Hud().GameplayButtons->SetActive(false);
    Stroke(Key::LeftShift);
    Hud().GameplayButtons->SetActive(true);

    Binder::InputSystem->SetInputEnabled(false);
    Stroke(Key::LeftShift);
    Binder::InputSystem->SetInputEnabled(true);

    Stroke(Key::Escape);
    Stroke(Key::LeftShift);
    Stroke(Key::Escape);
    EXPECT_TRUE(IsCharged(Dash()));

    // The immunity has to be off for the blow to count. The repeated presses then carry the key
    // through the hero's fall, after which Escape must not open the pause menu.
    Config::ConfigApp::CheatHeroDamageImmunity = false;
    Hero().DealDamage(1'000'000, {});
    for (int i = 0; i < 30; ++i)
        Stroke(Key::LeftShift);
    Stroke(Key::Escape);
    EXPECT_NE(Menus().GetTopmostActiveMenuContentType(), MenuContentType::PauseMenuContent);
}

TEST_F(FightHud, WithManualTargetingADragAimsAndATapDoesNot)
{
    SkillButton& button = *Hud().SkillButtons[0];
    // Set up again with manual targeting, the last argument, switched on.
    button.Initialize(&Hero(), Dash(), Hud(), true);
    const Vector2 center = ScreenRectOf(button.RectTm()).Center();

    Drag(center, center + Vector2(-90, 0));
    // The skill waits for the release; while the finger is down the drag only aims.
    EXPECT_TRUE(IsCharged(Dash()));
    Input::InjectMouseButton(false);
    RunFrames();
    EXPECT_LT(Distance(Heading(Hero().GetSkillInstance(Dash()).ManualDir), Vector2(-1, 0)), 0.01f);
    // The aim is cleared from the input once the skill has taken its own copy in ManualDir.
    EXPECT_EQ(Simulation().PlayerInputSkillVector, Vector3());

    RunUntil([] { return IsCharged(Dash()) && !Hero().IsExecutingSkill(); });
    // Pressing 30 pixels off the center without moving is still a tap, so no direction may be
    // derived from the offset.
    Tap(center + Vector2(30, 0));
    EXPECT_FALSE(IsCharged(Dash()));
    EXPECT_EQ(Hero().GetSkillInstance(Dash()).ManualDir, Vector3());
}

TEST_F(FightHud, AMinionsBarShowsWhileHeIsAimedAtOrHurtDropsAtOnceAndHealsSlowly)
{
    // The hero must not attack, or his hits would change the health that the bar is measured
    // against.
    Hero().PreventAttacking = true;
    const auto spawn = [](float distance) -> GameLogic::Character&
    {
        const Vector3 place = Hero().Position() + Hero().Forward() * distance;
        return Room().SpawnCharacter(GameLogic::CharacterId::Minion000Grid, 1, place, {}, nullptr, false, 0);
    };
    // One minion stands close enough to be aimed at and the other too far away, so only the first
    // bar shows before any damage.
    const GameLogic::Character& target = spawn(2.0f);
    GameLogic::Character& minion = spawn(20.0f);
    EXPECT_TRUE(Hud().StatusIndicators->GetIndicator(target)->IsVisible());
    const StatusIndicator& indicator = *Hud().StatusIndicators->GetIndicator(minion);
    EXPECT_FALSE(indicator.IsVisible());

    minion.DealDamage(minion.GetMaxHp() / 2, {.SourceCharacter = &Hero()});
    EXPECT_TRUE(indicator.IsVisible());
    // No frame has run since the blow, so the bar must drop at once. The heal below still reads
    // one half at first and reaches three quarters only after about a second.
    EXPECT_NEAR(indicator.HpBar->GetNormalizedValue(), 0.5f, 0.02f);

    minion.GainHp(minion.GetMaxHp() / 4);
    EXPECT_NEAR(indicator.HpBar->GetNormalizedValue(), 0.5f, 0.02f);
    RunSeconds(1.1);
    EXPECT_NEAR(indicator.HpBar->GetNormalizedValue(), 0.75f, 0.03f);
    const Vector2 feet = OnScreen(Binder::GameplayView->GetCharacterView(&minion)->GetTransform().Position());
    const Vector2 bar = ScreenRectOf(RectTransform::Of(indicator.Owner())).Center();
    // The bar sits 160 * 1280 / 2532, about 80.9 pixels, straight above the feet.
    EXPECT_LT(Distance(bar - feet, Vector2(0.0f, 160.0f * 1280.0f / 2532.0f)), 1.0f);

    Room().DestroyCharacter(minion, false);
    EXPECT_FALSE(indicator.Owner().IsActiveSelf());
}

TEST_F(FightHud, TheWaveCounterHasADotForEachRound)
{
    // The index counts from zero, so 2 is shown as wave 3: two dots completed, the third
    // highlighted and seven still plain.
    Room().RoundIdx = 2;
    Hud().RefreshRoomInfo();
    EXPECT_THAT(TextsOf(Hud().Owner()), Contains("WAVE 3/10"));

    std::string dots;
    for (const DotCell* dot : Hud().RoomProgressBar->Owner().GetComponentsInChildren<DotCell>())
        dots += dot->Completed->IsActiveSelf() ? 'x' : dot->Highlighted->IsActiveSelf() ? 'O' : '.';
    EXPECT_EQ(dots, "xxO.......");
}

TEST_F(FightHud, AnAnnouncementReplacesTheLastAndMayStay)
{
    Hud().ShowAnnouncement("First", 0.1f, true, 0.2f, 0.1f);
    RunSeconds(0.2);
    // The first announcement is still up here and due to hide itself soon. That pending end must
    // not take down the second one, which has no end of its own and is still there a second later.
    Hud().ShowAnnouncement("Second", 0.1f, false, 0.0f, 0.0f);
    RunSeconds(1.0);
    EXPECT_THAT(TextsOf(Hud().Owner()), Contains("Second"));

    Hud().ShowAnnouncement("Third", 0.1f, true, 0.2f, 0.1f);
    RunSeconds(0.6);
    EXPECT_FALSE(Hud().IsShowingAnnouncement());
}

TEST_F(FightHud, CombatTextsRiseFadeAndComeBackHoweverManyThereAre)
{
    // Keeps the fight from adding texts of its own to the count; the texts themselves still
    // animate.
    Simulation().IsPaused = true;
    Hud().ShowCombatText({400, 300}, "7", 60, Colors::Red, 0.5f, 500.0f, Mode::Upwards, {}, 7);
    CombatTextMenu& first = *ShownTexts().front();
    RunSeconds(0.1);
    // The text has not begun to rise yet, so its place can be checked and its height taken as the
    // start.
    EXPECT_LT(Distance(ScreenRectOf(first.RectTm()).Center(), Vector2(400, 300)), 0.5f);
    const float start = first.RectTm().AnchoredPosition().y;

    // One text is showing already, so 40 more make 41, spread evenly over the four modes.
    for (int i = 0; i < 40; ++i)
        Hud().ShowCombatText({}, "1", 60, Colors::Red, 0.5f, 500.0f, Engine::EnumValues<Mode>[i % 4]);
    EXPECT_EQ(ShownTexts().size(), 41u);
    RunSeconds(0.9);
    EXPECT_TRUE(ShownTexts().empty());
    // At 500 per second for 0.5 seconds the text climbs 250. The hidden cell keeps its last
    // position but has its payload, 7 before, reset to zero.
    EXPECT_NEAR(first.RectTm().AnchoredPosition().y - start, 250.0f, 10.0f);
    EXPECT_EQ(first.PayloadValue, 0);
}

TEST_F(FightHud, AStackedTextStartsOverWhenPushedTo)
{
    Simulation().IsPaused = true;
    Hud().ShowCombatText({400, 300}, "10", 60, Colors::Red, 0.5f, 500.0f, Mode::Stacked);
    CombatTextMenu& cell = *ShownTexts().front();
    RunSeconds(0.4);
    EXPECT_FALSE(cell.IsStackedWindowOpen());

    // The push comes after the stacking window has closed, and must open it again and return the
    // text to its starting height.
    cell.PushToStacked("25");
    RunFrames(2);
    EXPECT_EQ(cell.Text->GetText(), "25");
    EXPECT_TRUE(cell.IsStackedWindowOpen());
    EXPECT_NEAR(ScreenRectOf(cell.RectTm()).Center().y, 300.0f, 0.5f);
}

TEST_F(FightHud, AMarkerPointsAtAPortalOnceItIsOpenAndOutOfSight)
{
    // Blocks that are no portal count as distance zero, so the maximum is the portal farthest from
    // the hero.
    const auto distance = [](const GameLogic::EnvBlock* block)
    { return block->IsPortal ? Distance(block->GetTransform().Position(), Hero().Position()) : 0.0f; };
    const GameLogic::EnvBlock& exit = *std::ranges::max(Room().EnvBlocks, {}, distance);
    const auto markers = Hud().Owner().GetComponentsInChildren<OobMarkerCell>();
    const OobMarkerCell& marker = **std::ranges::find(markers, &exit, &OobMarkerCell::Target);
    EXPECT_FALSE(marker.IsVisible());

    exit.GetPortal()->Open();
    RunFrames(2);
    ASSERT_TRUE(marker.IsVisible());
    const Vector2 center(640, 360);
    const Vector2 offset = ScreenRectOf(RectTransform::Of(marker.Owner())).Center() - center;
    // Dividing by 92% of the half screen turns the ellipse on which markers lie, 588.8 by 331.2
    // pixels, into a unit circle, so a length of one means on its edge.
    EXPECT_NEAR(Length(offset / (center * 0.92f)), 1.0f, 0.01f);
    EXPECT_LT(Engine::Angle(offset, OnScreen(exit.GetTransform().Position()) - center), 3.0f);
    // The marker itself is rotated too, with its up side facing outwards.
    EXPECT_LT(Engine::Angle(offset, Vector2(marker.GetTransform().Up())), 1.0f);
}

TEST_F(FightHud, TheFrameRateButtonTogglesAndTheHeroGridMarksTheHero)
{
    Tap(Hud().FpsButton->Owner());
    EXPECT_EQ(m_game->GetRuntime().TargetFrameRate(), 30);
    Tap(Hud().FpsButton->Owner());
    EXPECT_EQ(Hud().FpsButton->Text->GetText(), "60 FPS");

    Hud().ReconstructHeroCells();
    Stroke(Key::Tab);
    EXPECT_TRUE(Hud().HeroCellGrid->Owner().GetComponentInChildren<RewardCell>()->BgSelected->IsActiveSelf());
}

} // namespace
} // namespace View
