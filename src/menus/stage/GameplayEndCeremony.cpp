/*
 * Presents the result of a run: a banner, a coin row and a grid of other rewards that slide in
 * before the continue button appears. Open passes the room as the menu's payload, and OnPreShow
 * fills the banner and cells from it. OnShow then fixes the layout and starts SlideIn over the
 * rows that are still active. The reward cells are pooled in one list and reused between showings.
 * Continue queues the transition out of the run.
 */
#include "menus/stage/GameplayEndCeremony.h"

#include "content/economy/ConfigResources.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/Cells.h"
#include "menus/frame/CeremonyMenu.h"
#include "menus/frame/MenuClicks.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/frame/MenuSystem.h"
#include "menus/stage/GameplayStatCell.h"
#include "presentation/flow/EndGameplayTransition.h"
#include "ui/animation/MenuAnimations.h"
#include "ui/layer/Binder.h"
#include "ui/layer/SpriteResources.h"
#include "ui/widgets/IconWithText.h"
#include "ui/widgets/RewardCell.h"

#include <fmt/format.h>

namespace View
{
namespace
{

using Config::ConfigResources::GetResourceTypeConfig;
using GameLogic::ResourceType;

// Created in OnAwake, before it is known which rewards there will be.
constexpr int PrewarmedRewardCells = 4;
constexpr float RewardCellScale = 0.75f;
constexpr float RowSlideDistance = 1000.0f;
constexpr float DelayBeforeRows = 0.45f;
constexpr float RowSlideDuration = 0.15f;
constexpr float DelayBeforeContinue = 0.4f;

const SceneObject& RewardCellPrototype()
{
    return Binder::MenuContentResources->RewardCellPrototype();
}

void OnRewardCellClicked(const RewardCell& cell)
{
    // The cast throws unless the cell carries a ResourceType, which ShowRewards stores right after
    // Initialize.
    const auto& resource = GetResourceTypeConfig(std::any_cast<ResourceType>(cell.CustomParameter));
    TryExplain({.CenterOnTm = &cell.RectTm()}, {.Title = resource.NamePlural, .Text = resource.UsageDescription});
}

} // namespace

REGISTER_COMPONENT(GameplayEndCeremony);

void GameplayEndCeremony::Describe(Fields& fields)
{
    fields("Banderoll", Banderoll);
    fields("StatCellPrototype", StatCellPrototype);
    fields("ContinueButton", ContinueButton);
    fields("StatGroup", StatGroup);
    fields("RewardGridRoot", RewardGridRoot);
    fields("RewardGridCanvasGroup", RewardGridCanvasGroup);
    fields.Handler("OnContinueClicked", &GameplayEndCeremony::OnContinueClicked);
}

RoutineHandle GameplayEndCeremony::Open(GameLogic::ActiveGameplay& room)
{
    // The payload is a plain pointer, so the room must stay alive until OnPreShow has read it. Its
    // type has to remain a non-const pointer to match the cast there.
    return Binder::MenuSystem->WaitAndTransitionToNewMenu(MenuType::CeremonyMenu, MenuContentType::GameplayEndCeremony,
                                                          CeremonyMenu::InputParameters{.CeremonyPayload = &room});
}

void GameplayEndCeremony::OnAwake()
{
    // The copies go under the prototype's own parent, where the prototype would otherwise show as
    // an unfilled row.
    StatCellPrototype->SetActive(false);
    const auto& coin = GetResourceTypeConfig(ResourceType::Coin);
    CreateStatCell(StatCellId::Coins, coin.NamePlural, coin.Floater);
    for (int i = 0; i < PrewarmedRewardCells; ++i)
        Cells::Add(m_rewardCells, RewardCellPrototype(), &RewardGridRoot->GetTransform());
}

void GameplayEndCeremony::CreateStatCell(StatCellId id, std::string_view title, const App::SpriteAtlasEntry& icon)
{
    auto& cell = Engine::Instantiate(*StatCellPrototype, StatCellPrototype->GetTransform().Parent())
                     .RequireComponent<GameplayStatCell>();
    cell.Title->SetText(title);
    cell.ValueIcon->SetSprite(Binder::SpriteResources->GetSprite(icon));
    // Each new cell moves to the front, so cells created later stand before those created earlier.
    cell.GetTransform().SetAsFirstSibling();
    m_statCells.Set(id, &cell);
}

void GameplayEndCeremony::OnPreShow(const std::any& param)
{
    const GameLogic::ActiveGameplay& room = *std::any_cast<GameLogic::ActiveGameplay*>(param);
    ShowBanner(room);
    ShowRewards(room.PersistentData().Rewards);
}

void GameplayEndCeremony::ShowBanner(const GameLogic::ActiveGameplay& room) const
{
    const bool won = room.GameplayState == GameLogic::GameplayState::Victory;
    Banderoll->Text->SetText(fmt::format("Stage {}-{}", room.EpisodeNumber(), room.StageNumber()));
    Banderoll->Text2->SetText(
        fmt::format("Wave <color=white>{}</color>/{} reached", room.RoundNumber(), room.RoundCount()));
    // The wave reached is of interest only after a loss. On a victory the notifier text takes its
    // place.
    Banderoll->Text2->Owner().SetActive(!won);
    Banderoll->NotifierText->Owner().SetActive(won);
    // The banner may come without a notifier object, so the handle is tested.
    if (Banderoll->Notifier)
        Banderoll->Notifier->SetActive(false);
}

void GameplayEndCeremony::ShowRewards(const GameLogic::GameplayRewards& rewards)
{
    const std::int64_t coins = rewards.Resources.GetOr(ResourceType::Coin);
    GetStatCell(StatCellId::Coins)->Value->SetText(std::to_string(coins));
    // Coins have a row of their own, which is hidden when none were earned.
    GetStatCell(StatCellId::Coins)->Owner().SetActive(coins > 0);

    // Frees the cells of an earlier showing first, or its rewards would stay beside the new ones.
    Cells::ReleaseAll(m_rewardCells);
    for (const auto& [type, amount] : rewards.Resources)
    {
        // Coins are already in their stat row. With 120 coins, 5 of a second resource and 0 of a
        // third, the grid gets a single cell.
        if (type == ResourceType::NONE || type == ResourceType::Coin || amount <= 0)
            continue;
        RewardCell& cell = Cells::Reserve(m_rewardCells, RewardCellPrototype(), &RewardGridRoot->GetTransform());
        cell.Initialize(type, amount, OnRewardCellClicked);
        cell.CustomParameter = type;
        cell.GetTransform().SetLocalScale(Vector3(RewardCellScale));
    }
    // With no cell in use the grid is switched off, and Rows then leaves it out.
    RewardGridRoot->Owner().SetActive(std::ranges::any_of(m_rewardCells, Cells::IsInUse));
}

std::vector<GameplayEndCeremony::Row> GameplayEndCeremony::Rows() const
{
    std::vector<Row> rows;
    // The order here is the order of entry: stat cells first, the reward grid last. Hidden rows
    // are dropped, so that SlideIn spends no time on them.
    for (const auto& [id, cell] : m_statCells)
        rows.push_back({&cell->RectTm(), cell->CanvasGroup});
    rows.push_back({RewardGridRoot, RewardGridCanvasGroup});
    std::erase_if(rows, [](const Row& row) { return !row.Rect->Owner().IsActiveSelf(); });
    return rows;
}

Routine GameplayEndCeremony::OnShow(std::any)
{
    // The group lays the rows out once, and then lets go of them so that they can slide.
    StatGroup->SetEnabled(true);
    // Forces the layout now; otherwise the group would be switched off before it had placed the
    // rows, and SlideIn would take wrong resting positions.
    Engine::Canvas::ForceUpdateCanvases();
    StatGroup->SetEnabled(false);

    // Stays hidden until SlideIn has finished, so the player cannot leave before the rows are in.
    ContinueButton->SetActive(false);
    StartRoutine(SlideIn(Rows()));
    co_return;
}

Routine GameplayEndCeremony::SlideIn(std::vector<Row> rows)
{
    // All rows turn invisible at once, or they would be seen at their resting places until their
    // turn came.
    for (const Row& row : rows)
        row.Group->SetAlpha(0.0f);

    co_yield WaitRealSeconds{DelayBeforeRows};
    for (const Row& row : rows)
    {
        // Each row starts 1000 units left of its resting place and moves back to it: one resting
        // at x = 200 starts at -800. The rows enter one after another, so two rows bring up the
        // button after about 0.45 + 2 * 0.15 + 0.4 = 1.15 seconds.
        const Vector2 slide(RowSlideDistance, 0.0f);
        Routine entrance =
            MenuAnimations::TranslateAndFadeIn(row.Rect, row.Group, RowSlideDuration, slide,
                                               Easing::Function::OUT_CUBIC, row.Rect->AnchoredPosition() - slide);
        co_yield std::move(entrance);
    }
    co_yield WaitRealSeconds{DelayBeforeContinue};
    ContinueButton->SetActive(true);
}

void GameplayEndCeremony::OnContinueClicked()
{
    // Clicks during a transition are dropped, so that an impatient second click does not queue
    // another exit.
    if (!Binder::MenuSystem->InTransition() && !Binder::TransitionSystem->InTransition())
        Binder::TransitionSystem->EnqueueTransition(EndGameplayTransition::Id,
                                                    EndGameplayTransition::ExecuteRoutine(true));
}

} // namespace View
