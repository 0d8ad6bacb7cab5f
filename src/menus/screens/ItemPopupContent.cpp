/*
 * Draws one item from a borrowed pointer and lets the player buy its next level. OnPreShow stores
 * the pointer and Reconstruct redraws everything from it, both on opening and after a level-up. A
 * click on the level-up button either issues the command and starts a short celebration that ends
 * in another Reconstruct, or opens a tooltip about the missing resource. OnCleanup clears the
 * pointer, so code that may run after closing tests it first.
 */
#include "menus/screens/ItemPopupContent.h"

#include "campaign/GameState.h"
#include "campaign/heroes/CmdLevelUpItem.h"
#include "content/ConfigUi.h"
#include "content/economy/ConfigBalance.h"
#include "content/economy/ConfigResources.h"
#include "core/text/StringUtil.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "menus/frame/MenuClicks.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/frame/MenuSystem.h"
#include "menus/screens/CustomButton.h"
#include "ui/animation/ShineSweepController.h"
#include "ui/layer/Binder.h"
#include "ui/layer/SpriteResources.h"
#include "ui/widgets/IconWithText.h"
#include "ui/widgets/RewardCell.h"

namespace View
{

using Config::ConfigBalance::CoinsRequiredForItemLevelUp;
using Config::ConfigBalance::ScrollsRequiredForItemLevelUp;
using Config::ConfigResources::GetResourceTypeConfig;
using GameLogic::LoadedPlayer;
using GameLogic::ResourceType;

namespace
{

void ExplainUse(const IconWithText& requirement, ResourceType type)
{
    const auto& resource = GetResourceTypeConfig(type);
    TryExplain({.CenterOnTm = requirement.TooltipTm},
               {.Title = resource.NamePlural, .Text = resource.UsageDescription});
}

void ShowRequirement(const IconWithText& line, ResourceType type, std::string_view text)
{
    line.Icon->SetSprite(Binder::SpriteResources->GetSprite(GetResourceTypeConfig(type).Floater));
    line.Text->SetText(text);
}

} // namespace

REGISTER_COMPONENT(ItemPopupContent);

void ItemPopupContent::Describe(Fields& fields)
{
    fields("Name", Name);
    fields("Level", Level);
    fields("MainItemIconPlaceholder", MainItemIconPlaceholder);
    fields("InfoShineFx", InfoShineFx);
    fields("CoreStat", CoreStat);
    fields("LevelUpRequirements1", LevelUpRequirements1);
    fields("LevelUpRequirements2", LevelUpRequirements2);
    fields("LevelUpButton", LevelUpButton);
    fields("BottomSectionLevelUp", BottomSectionLevelUp);
    fields("BottomSectionUpgradePrompt", BottomSectionUpgradePrompt);
    fields.Handler("OnLevelUpButtonClicked", &ItemPopupContent::OnLevelUpButtonClicked);
    fields.Handler("OnRequirements1Clicked", &ItemPopupContent::OnRequirements1Clicked);
    fields.Handler("OnRequirements2Clicked", &ItemPopupContent::OnRequirements2Clicked);
    fields.Handler("OnCloseButtonClicked", &ItemPopupContent::OnCloseButtonClicked);
}

void ItemPopupContent::OnPreShow(const std::any& parameter)
{
    // The parameter must hold InputParameters, or the cast throws. Only the pointer is kept, so
    // the item has to outlive the popup's display.
    m_item = std::any_cast<const InputParameters&>(parameter).ItemInstance;
    // A sweep still running from an earlier level-up must not carry over to this item.
    InfoShineFx->Stop();
    Reconstruct();
}

void ItemPopupContent::Reconstruct()
{
    Name->SetText(m_item->Template->Name);
    Level->SetText(fmt::format("Lv. {}/{}", m_item->Level, m_item->GetMaxLevel()));
    ShowItemCell();
    ShowCoreStat();

    // The two sections exclude each other. At the highest level ShowPrice is skipped too, so no
    // price is looked up for a level that does not exist.
    BottomSectionLevelUp->SetActive(!m_item->IsAtMaxLevel());
    BottomSectionUpgradePrompt->Owner().SetActive(m_item->IsAtMaxLevel());
    if (m_item->IsAtMaxLevel())
        BottomSectionUpgradePrompt->Text->SetText("Max level reached");
    else
        ShowPrice();
}

void ItemPopupContent::ShowItemCell()
{
    // The cell is created on the first showing and reused for every later item; only Initialize
    // runs again.
    if (!m_mainItemCell)
    {
        SceneObject& cell = Engine::Instantiate(Binder::MenuContentResources->RewardCellPrototype(),
                                                &MainItemIconPlaceholder->GetTransform());
        cell.SetActive(true);
        m_mainItemCell = &cell.RequireComponent<RewardCell>();
    }
    m_mainItemCell->Initialize(*m_item);
    // Comes after Initialize, so that nothing set there can bring the corner text back.
    m_mainItemCell->CornerText->SetEnabled(false);
}

void ItemPopupContent::ShowCoreStat() const
{
    const auto [stat, value] = m_item->GetCoreStatInfo();
    // Looked up for NONE as well: the row is then hidden, but its icon and texts are still filled,
    // so the config must have an answer for NONE.
    const auto& visual = Config::ConfigUi::GetCoreStatVisualConfig(stat);
    CoreStat->Owner().SetActive(stat != GameLogic::CoreStatType::NONE);
    CoreStat->Icon->SetSprite(Binder::SpriteResources->GetSprite(visual.Sprite));
    CoreStat->Text->SetText(App::StringUtil::ToLower(visual.Name));
    CoreStat->Text2->SetText(fmt::format("+{}", value));
}

void ItemPopupContent::ShowPrice() const
{
    const GameLogic::Player& player = LoadedPlayer();
    const ResourceType scroll = m_item->TypeConfig().UpgradeScroll;
    const std::int64_t coins = CoinsRequiredForItemLevelUp(player, m_item->Level);
    const std::int64_t scrolls = ScrollsRequiredForItemLevelUp(player, m_item->Level);
    // A cost of zero reads "-". Otherwise coins show the price alone, while scrolls show held
    // against needed: 3 in hand and 5 required gives "3/5".
    ShowRequirement(*LevelUpRequirements1, ResourceType::Coin, coins > 0 ? std::to_string(coins) : "-");
    ShowRequirement(*LevelUpRequirements2, scroll,
                    scrolls > 0 ? fmt::format("{}/{}", player.Resources.GetResourceAmount(scroll), scrolls) : "-");

    // Undoes the lock that CelebrateLevelUp puts on the button. Blue means that the level cannot
    // be bought yet, but the button stays clickable so that a click can explain why.
    LevelUpButton->SetInteractable(true);
    LevelUpButton->Initialize(m_item->CanLevelUp(player) ? CustomButton::State::Green : CustomButton::State::Blue);
}

void ItemPopupContent::OnLevelUpButtonClicked()
{
    // A running celebration blocks a second purchase, because the popup still shows the old level
    // and price until the routine redraws it.
    if (!m_item || m_item->IsAtMaxLevel() || m_animationRoutine.IsRunning() || Binder::MenuSystem->InTransition())
        return;
    if (!m_item->CanLevelUp(LoadedPlayer()))
        return ExplainWhatIsMissing();
    // The command goes out before the animation starts, so the purchase does not depend on the
    // popup staying open.
    GameLogic::CmdLevelUpItem::Execute(m_item->Uid);
    m_animationRoutine = StartRoutine(CelebrateLevelUp());
}

Routine ItemPopupContent::CelebrateLevelUp()
{
    LevelUpButton->SetInteractable(false);
    InfoShineFx->Play(0.75f);
    co_yield WaitRealSeconds{0.15f};
    // The popup may have been closed during the wait, and OnCleanup has then cleared the item.
    if (m_item)
        Reconstruct();
}

void ItemPopupContent::ExplainWhatIsMissing() const
{
    const GameLogic::Player& player = LoadedPlayer();
    // Coins are tested first, so when both resources are short only coins are named. With enough
    // coins, the scroll is named without a test of its own, which relies on the caller having
    // found that the level cannot be bought.
    const bool hasCoins =
        player.Resources.HasEnoughResources(ResourceType::Coin, CoinsRequiredForItemLevelUp(player, m_item->Level));
    const auto& missing = GetResourceTypeConfig(hasCoins ? m_item->TypeConfig().UpgradeScroll : ResourceType::Coin);
    TryExplain({.CenterOnTm = &LevelUpButton->RectTm(), .DimBackground = true},
               {.Title = "Missing " + missing.NamePlural, .Text = missing.ObtainedFromDescription});
}

void ItemPopupContent::OnRequirements1Clicked()
{
    ExplainUse(*LevelUpRequirements1, ResourceType::Coin);
}

void ItemPopupContent::OnRequirements2Clicked()
{
    // The scroll type depends on the item, so this needs one. The coin line above does not.
    if (m_item)
        ExplainUse(*LevelUpRequirements2, m_item->TypeConfig().UpgradeScroll);
}

void ItemPopupContent::OnCloseButtonClicked()
{
    TryClosePopup();
}

} // namespace View
