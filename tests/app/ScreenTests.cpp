/*
 * Works the main menu, the hero menu and the popups by taps and key strokes, and compares the
 * topmost content and the labels with what the player holds. A test boots a profile, sets holdings
 * with Hold where it needs them, acts, and lets menus and animations come to rest before it
 * judges. Several tests check that a payment or a reward happens once and within its limits.
 */
#include "campaign/stage/CmdExitStage.h"
#include "content/stages/ConfigCampaign.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/popups/ConfirmationPopupContent.h"
#include "menus/popups/EnergyPopupContent.h"
#include "menus/rewards/ResourceBlock.h"
#include "menus/rewards/ResourceHud.h"
#include "support/ScreensTest.h"
#include "ui/widgets/AnimatedTextCounter.h"

namespace
{

using namespace View;
using Engine::Key;

TEST_F(ScreensTest, TheArrowsLeadPastALockedStageToATeaser)
{
    Boot();
    EXPECT_EQ(MainMenu().StageInfo->Text2->GetText().substr(0, 11), "Max wave 1/");
    TapNamed("ArrowRight");
    EXPECT_EQ(MainMenu().StageInfo->Text2->GetText(), "Locked");
    EXPECT_FALSE(MainMenu().PlayButton->Owner().IsActiveInHierarchy());

    // The tap above already reached the second episode. With three episodes the loop taps twice
    // more, the last tap going one step beyond the third.
    for (int episode = 2; episode <= Config::ConfigCampaign::GetMaxEpisodeNumber(); ++episode)
        TapNamed("ArrowRight");
    EXPECT_EQ(OnTop(), ContentType::InfoTooltip);
}

TEST_F(ScreensTest, PlayTakesTheEnergyOnceHoweverOftenItIsClicked)
{
    Boot();
    const std::int64_t before = Held(ResourceType::Energy);
    for (int click = 0; click < 3; ++click)
    {
        MainMenu().OnPlayButtonClicked();
        // Runs 0, 1, then 2 frames: the second click falls in the same frame as the first, the
        // third one frame later.
        RunFrames(click);
    }
    Settle();
    EXPECT_NE(GameLogic::FindActiveGameplay(), nullptr);
    EXPECT_EQ(Held(ResourceType::Energy), before - Config::ConfigCampaign::EntryEnergyCost);
}

TEST_F(ScreensTest, PlayWithoutEnergyOffersAVideo)
{
    Boot(Profile::Trained, true);
    Hold(ResourceType::Energy, 0);
    TapNamed("Play");
    ASSERT_EQ(OnTop(), ContentType::EnergyPopupContent);
    EXPECT_EQ(ContentOf<EnergyPopupContent>(OnTop()).DescriptionText->GetText(), "Remaining today: 5");
    TapNamed("Watch");
    RunUntil([] { return Held(ResourceType::Energy) > 0; });
    Settle();
    EXPECT_EQ(OnTop(), ContentType::MainMenuContent);
}

TEST_F(ScreensTest, TheCounterShowsOnlyTheEarningsThatFit)
{
    Boot();
    const std::int64_t cap = Player().Resources.GetResourceCap(ResourceType::Coin);
    // Just 30 of the 500 coins will fit under the cap; the other 470 must neither show in the
    // counter nor stay behind as unclaimed.
    Hold(ResourceType::Coin, cap - 30);
    Binder::ResourceHud->ResetCounters();
    GameLogic::GameplayRewards earnings;
    earnings.Add(ResourceType::Coin, 500);
    earnings.Add(ResourceType::ScrollWeapon, 3);
    GameLogic::CmdExitStage::Execute(false, 1, 1, 1, 2, earnings);

    ReopenMainMenu();
    RunSeconds(4.0);
    EXPECT_TRUE(Player().Rewards.UnclaimedRewards.empty());
    EXPECT_EQ(Held(ResourceType::Coin), cap);
    EXPECT_EQ(Binder::ResourceHud->Coins->Amount->GetCurrentNumericalValue(), cap);
}

TEST_F(ScreensTest, AnItemGainsALevelOnlyWhenItIsPaidFor)
{
    Boot();
    Hold(ResourceType::Coin, 5000);
    Hold(ResourceType::ScrollWeapon, 500);
    TapNamed("Upgrade");
    const std::string damage = HeroMenu().Damage->Text2->GetText();
    Tap(HeroMenu().GetItemCell(GameLogic::ItemType::Weapon)->Owner());
    TapNamed("LevelUp");
    TapNamed("LevelUp");
    EXPECT_EQ(Weapon().Level, 2) << "the second tap came during the celebration";
    EXPECT_NE(HeroMenu().Damage->Text2->GetText(), damage);

    Hold(ResourceType::Coin, 0);
    RunSeconds(0.3);
    TapNamed("LevelUp");
    EXPECT_EQ(OnTop(), ContentType::InfoTooltip);
    EXPECT_EQ(Weapon().Level, 2);

    // One press for each open layer: the tooltip, the item popup and the hero menu.
    for (int presses = 0; presses < 3; ++presses)
        Stroke(Key::Escape);
    EXPECT_EQ(OnTop(), ContentType::MainMenuContent);
}

TEST_F(ScreensTest, TheBackKeyGivesAQuestionItsSafeAnswer)
{
    Boot();
    // Set only by the popup's callback, so it shows whether Escape agreed on the player's behalf.
    bool agreed = false;
    Menus().TransitionToMenu(MenuType::PopupMenu, ContentType::ConfirmationPopupContent,
                             ConfirmationPopupContent::InputParameters{
                                 "Quit?", "The run will end here.", "Stay", "Quit", {}, [&] { agreed = true; }, true});
    Settle();
    Stroke(Key::Escape);
    EXPECT_FALSE(agreed);
    EXPECT_EQ(OnTop(), ContentType::MainMenuContent);
}

} // namespace
