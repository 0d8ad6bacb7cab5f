#include "campaign/heroes/CmdLevelUpItem.h"

#include "campaign/BaseCommand.h"
#include "campaign/GameState.h"
#include "content/economy/ConfigBalance.h"
#include "core/layers/Binder.h"
#include "engine/services/AnalyticsService.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"

namespace GameLogic::CmdLevelUpItem
{

namespace
{

void PayForLevelUp(Player& player, const ItemInstance& item)
{
    const std::int64_t coins = Config::ConfigBalance::CoinsRequiredForItemLevelUp(player, item.Level);
    const std::int64_t scrolls = Config::ConfigBalance::ScrollsRequiredForItemLevelUp(player, item.Level);
    BaseCommand::AlterResources(player, ResourceType::Coin, -coins, false, RewardContextType::ItemLevelUp);
    BaseCommand::AlterResources(player, item.TypeConfig().UpgradeScroll, -scrolls, false,
                                RewardContextType::ItemLevelUp);
}

void LevelUp(Player& player, const CharacterInstance& hero, ItemInstance& item)
{
    PayForLevelUp(player, item);
    item.Level = App::MathUtil::Increment(item.Level);
    player.Metadata.ItemLevelUpCount = App::MathUtil::Increment(player.Metadata.ItemLevelUpCount);

    App::Binder::Analytics->NewDesignEvent(
        "item_level_up", {{"item_id", item.ItemId}, {"level_old", item.Level - 1}, {"level_new", item.Level}});
    Binder::EventBus->ItemLevelUpped(hero, item);
}

} // namespace

void Execute(int itemInstanceUid)
{
    Player& player = LoadedPlayer();
    for (CharacterInstance& hero : player.Characters.Instances)
    {
        if (ItemInstance* item = hero.Items.GetItemInstance(itemInstanceUid))
            return LevelUp(player, hero, *item);
    }
}

} // namespace GameLogic::CmdLevelUpItem
