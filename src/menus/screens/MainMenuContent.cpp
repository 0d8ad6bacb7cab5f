/*
 * Lets the player browse episodes, start one or go to the upgrades, and hands over the rewards
 * still waiting from a run. The shown episode number drives the display: OnPreShow sets it to the
 * recommended episode, the arrows change it, and Reconstruct redraws from it. Reconstruct sets up
 * the arrows, the price and the upgrade button, then calls Refresh for what depends on the
 * player's progress. Once the menu is shown, AppearanceRoutine claims rewards one by one, may
 * start a tutorial, and refreshes at the end.
 */
#include "menus/screens/MainMenuContent.h"

#include "campaign/GameState.h"
#include "campaign/cheats/CommandProcessor.h"
#include "campaign/cheats/ProfileCheats.h"
#include "campaign/resources/CmdClaimReward.h"
#include "campaign/stage/CmdEnterStage.h"
#include "campaign/tutorials/CmdUnlockCharacterMenu.h"
#include "content/ConfigGameplay.h"
#include "content/economy/ConfigResources.h"
#include "content/stages/ConfigCampaign.h"
#include "core/settings/ConfigApp.h"
#include "core/text/StringUtil.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/runtime/Log.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuClicks.h"
#include "menus/frame/MenuSystem.h"
#include "menus/rewards/ResourceHud.h"
#include "menus/tutorials/TutorialSystem.h"
#include "presentation/flow/ScreenTransitionEffect.h"
#include "presentation/flow/StartGameplayTransition.h"
#include "presentation/flow/TransitionSystem.h"
#include "ui/layer/Binder.h"
#include "ui/layer/SpriteResources.h"
#include "ui/splash/ProgressReset.h"
#include "ui/widgets/IconWithText.h"

namespace View
{

using namespace GameLogic;
using namespace Config::ConfigCampaign;

namespace
{

// An episode opens once the one before it is completed. With 2 as the highest completed, episode 3
// is open and episode 4 is locked.
bool IsLocked(const EpisodeTemplate& episode, const Campaign& campaign)
{
    return campaign.HighestEpisodeCompleted < episode.Number - 1;
}

std::string DescribeProgress(const EpisodeTemplate& episode, const Campaign& campaign)
{
    if (campaign.HighestEpisodeCompleted >= episode.Number)
        return "Stage completed";
    if (IsLocked(episode, campaign))
        return "Locked";
    // Only the episode right after the highest completed one gets here, which is why the
    // campaign's single round record can be used for it. The count never reads below wave 1. The
    // total comes from the first room of the first stage, so neither list may be empty.
    const int reached = std::max(App::MathUtil::Increment(campaign.HighestRoundCompleted), 1);
    return fmt::format("Max wave {}/{}", reached, episode.StageTemplates.front().Rooms.front().Rounds.size());
}

/// The menu stays up, and could be clicked, while the screen fades into a stage.
bool IsLeaving()
{
    return Binder::MenuSystem->InTransition() || View::Binder::TransitionSystem->InTransition();
}

} // namespace

REGISTER_COMPONENT(MainMenuContent);

void MainMenuContent::Describe(Fields& fields)
{
    fields("StageInfo", StageInfo);
    fields("StageArrowLeft", StageArrowLeft);
    fields("StageArrowRight", StageArrowRight);
    fields("PlayButton", PlayButton);
    fields("LockedPrompt", LockedPrompt);
    fields("UpgradeButton", UpgradeButton);
    fields("ShowDebugInfo", ShowDebugInfo);
    fields("CheatButtonRoot", CheatButtonRoot);
    fields.Handler("OnPlayButtonClicked", &MainMenuContent::OnPlayButtonClicked);
    fields.Handler("OnUpgradesButtonClicked", &MainMenuContent::OnUpgradesButtonClicked);
    fields.Handler("OnStageLeftArrowClicked", &MainMenuContent::OnStageLeftArrowClicked);
    fields.Handler("OnStageRightArrowClicked", &MainMenuContent::OnStageRightArrowClicked);
    fields.Handler("OnUnlockAllClicked", &MainMenuContent::OnUnlockAllClicked);
    fields.Handler("OnShowDebugInfoClicked", &MainMenuContent::OnShowDebugInfoClicked);
    fields.Handler("OnResetButtonClicked", &MainMenuContent::OnResetButtonClicked);
    fields.Handler("OnCrashReportTestClicked", &MainMenuContent::OnCrashReportTestClicked);
}

void MainMenuContent::OnAwake()
{
    CheatButtonRoot->SetActive(Config::ConfigApp::IsDevelopmentBuild());
}

void MainMenuContent::OnPreShow(const std::any&)
{
    // Set anew on every showing, so an episode the player had browsed to is not remembered.
    m_activeEpisodeNumber = LoadedPlayer().Campaign.GetRecommendedEpisodeAndStage().first->Number;
    Reconstruct();
}

Routine MainMenuContent::OnShow(std::any)
{
    // Started on its own rather than awaited, so OnShow finishes at once and does not hold up its
    // caller while rewards are claimed.
    StartRoutine(AppearanceRoutine());
    co_return;
}

void MainMenuContent::Reconstruct()
{
    // Has to run before the flag is read below, so that an unlock made here shows up straight
    // away.
    CmdUnlockCharacterMenu::Execute();
    UpgradeButton->Owner().SetActive(LoadedPlayer().Tutorials.CharacterMenuUnlocked);

    const auto& energy = Config::ConfigResources::GetResourceTypeConfig(ResourceType::Energy);
    PlayButton->Icon->SetSprite(Binder::SpriteResources->GetSprite(energy.Floater));
    PlayButton->Text2->SetText(std::to_string(EntryEnergyCost));

    // The left arrow vanishes on the first episode. The right one is only dimmed on the last, to
    // alpha 180 of 255, because a click there still brings up a message.
    StageArrowLeft->Owner().SetActive(m_activeEpisodeNumber > 1);
    StageArrowRight->SetColor(
        Color::FromBytes(255, 255, 255, m_activeEpisodeNumber < GetMaxEpisodeNumber() ? 255 : 180));
    Refresh();
}

void MainMenuContent::Refresh()
{
    const Player& player = LoadedPlayer();
    // Dereferenced without a test, so the active number must always belong to an existing episode.
    // The arrow handlers keep it between 1 and the maximum.
    const EpisodeTemplate& episode = *GetEpisodeTemplate(m_activeEpisodeNumber);
    StageInfo->Text->SetText(fmt::format("{}. {}", episode.Number, App::StringUtil::ToUpper(episode.Name)));
    StageInfo->Text2->SetText(DescribeProgress(episode, player.Campaign));
    StageInfo->Icon->SetSprite(Binder::SpriteResources->GetSprite(episode.Diorama));

    PlayButton->Owner().SetActive(!IsLocked(episode, player.Campaign));
    LockedPrompt->Owner().SetActive(IsLocked(episode, player.Campaign));
    UpgradeButton->Notifier->SetActive(player.Characters.ActiveCharacter().Items.CanLevelUpItem(player));
    ShowDebugInfo->Text->SetText(Config::ConfigGameplay::ShowDebugInfo() ? "Debug ON" : "Debug OFF");
}

Routine MainMenuContent::AppearanceRoutine()
{
    const Player& player = LoadedPlayer();
    const ScreenTransitionEffect& curtain = *Binder::ScreenTransitionEffect;
    // Waits longer while the curtain is moving or still covers the screen, so that the rewards do
    // not fly unseen.
    const float settling = curtain.Animating() || curtain.Opaque() ? 0.4f : 0.2f;
    co_yield WaitRealSeconds{settling};

    bool hadRewards = false;
    // The first unclaimed reward is looked up afresh on each turn, and so is its index, since each
    // claim changes the list. The loop ends only because claiming takes the reward out of the
    // unclaimed ones.
    while (const Reward* reward = player.Rewards.GetFirstUnclaimedReward(RewardContextType::StageReward))
    {
        ClaimReward(player.Rewards.GetRewardIndex(*reward));
        hadRewards = true;
        co_yield WaitRealSeconds{0.1f};
    }
    // The end ceremony reads its totals from this same record. It is emptied once the waiting
    // rewards have been claimed.
    ActiveGameplay::PersistentData().Rewards = {};

    // Asked after the claims, so the test sees the player with the new rewards already in hand.
    if (player.Tutorials.CanUnlockItemUpgrading(player))
    {
        if (hadRewards)
            co_yield WaitRealSeconds{0.5f};
        // One long frame can bring us here under the fade-in. The way into a stage ends this routine instead.
        while (Binder::TransitionSystem->InTransition())
            co_yield NextFrame{};
        co_yield Binder::TutorialSystem->TryTriggerTutorial("T020A", false);
    }
    // Claims and the tutorial may have changed what the player can afford, so the upgrade badge is
    // worked out again.
    Refresh();
}

void MainMenuContent::ClaimReward(int index) const
{
    const Player& player = LoadedPlayer();
    const Reward& reward = player.Rewards.UnclaimedRewards[index];
    if (reward.Category != RewardCategory::Resource)
        return CmdClaimReward::Execute(index, false);

    // Only what fits under the cap flies, or the counter would run past it.
    const ResourceType type = reward.GetIdAsResourceType();
    // The type and the amount held are read before the claim, because the reward is a reference
    // into the list that the claim changes. Holding 95 under a cap of 100, a reward of 10 brings
    // the amount to 100, and 5 fly to the counter.
    const std::int64_t heldBefore = player.Resources.GetResourceAmount(type);
    CmdClaimReward::Execute(index, true);
    Binder::ResourceHud->FlyToHudResourceGain(type, player.Resources.GetResourceAmount(type) - heldBefore,
                                              Engine::ScreenRectOf(PlayButton->RectTm()).Center());
}

void MainMenuContent::OnPlayButtonClicked()
{
    if (IsLeaving())
        return;
    // Relies on Refresh hiding the button while the episode is locked; only the energy is tested
    // here.
    if (!LoadedPlayer().Resources.HasEnoughResources(ResourceType::Energy, EntryEnergyCost))
        return TryOpenPopup(MenuContentType::EnergyPopupContent);
    // The command and the transition must name the same episode and stage.
    CmdEnterStage::Execute(m_activeEpisodeNumber, 1, false);
    StartGameplayTransition::EnqueueNewRun(m_activeEpisodeNumber, 1);
}

void MainMenuContent::OnUpgradesButtonClicked()
{
    if (!IsLeaving())
        Binder::MenuSystem->TransitionToMenu(MenuType::FullscreenMenu, MenuContentType::CharacterMenuContent);
}

void MainMenuContent::OnStageLeftArrowClicked()
{
    // Wraps from the first episode to the last, although Reconstruct hides the arrow on the first.
    m_activeEpisodeNumber = m_activeEpisodeNumber > 1 ? m_activeEpisodeNumber - 1 : GetMaxEpisodeNumber();
    Reconstruct();
}

void MainMenuContent::OnStageRightArrowClicked()
{
    if (IsLeaving())
        return;
    // Does not wrap, unlike the left arrow: on the last episode the number stays and a tooltip
    // appears instead.
    if (m_activeEpisodeNumber < GetMaxEpisodeNumber())
    {
        ++m_activeEpisodeNumber;
        return Reconstruct();
    }
    TryExplain(
        {.CenterOnTm = &RectTransform::Of(StageArrowRight->Owner()), .AnchoredOffset = {0.0f, 40.0f}},
        {.Title = "<Mysterious transmission>", .Text = "<i>Hello, Agent! More stages coming soon. Stay tuned!</i>"});
}

void MainMenuContent::OnUnlockAllClicked()
{
    CmdCheatCompleteCampaign cheat;
    CommandProcessor::ExecuteImmediate(cheat);
    // Completing the campaign changes locks and progress texts, so the whole menu is redrawn on
    // the same episode.
    Reconstruct();
}

void MainMenuContent::OnShowDebugInfoClicked()
{
    Config::ConfigGameplay::SetShowDebugInfo(!Config::ConfigGameplay::ShowDebugInfo());
    Refresh();
}

void MainMenuContent::OnResetButtonClicked()
{
    App::ResetAllProgress();
}

void MainMenuContent::OnCrashReportTestClicked()
{
    Engine::Log::Error("This is a test error for the local crash reporter.");
}

} // namespace View
