#include "campaign/profile/CmdInitializePlayer.h"

#include "campaign/BaseCommand.h"
#include "campaign/tutorials/CmdCompleteTutorial.h"
#include "content/StaticConfiguration.h"
#include "content/characters/ConfigHeroes.h"
#include "content/economy/ConfigResources.h"
#include "core/settings/ConfigApp.h"
#include "core/time/TimeUtil.h"
#include "gameplay/layer/Binder.h"

namespace GameLogic::CmdInitializePlayer
{

using Config::StaticConfiguration;

namespace
{

constexpr std::int64_t AdCooldownRetentionSeconds = 60 * App::TimeUtil::OneDayInSeconds;

void CompleteResources(ResourceInventory& resources)
{
    for (const ResourceType type : Engine::EnumValues<ResourceType>)
        resources.ResourceAmounts.Set(type, std::max<std::int64_t>(resources.ResourceAmounts.GetOr(type), 0));
}

void GiveStartingResources(ResourceInventory& resources)
{
    for (const auto& [type, amount] : Config::ConfigResources::StartingResources())
        resources.ResourceAmounts.Set(type, amount);
}

void RepairItems(ItemInventory& items, const StaticConfiguration& config)
{
    std::erase_if(items.Instances,
                  [&](const ItemInstance& item) { return !config.ItemResources.HasEntry(item.ItemId); });
    // Below 1, an item would take health away, and the hero could start a stage dead.
    for (ItemInstance& item : items.Instances)
    {
        item.Level = std::max(item.Level, 1);
        item.Rarity = std::max(item.Rarity, 1);
    }
}

bool IsKnownHero(const std::string& id, const StaticConfiguration& config)
{
    return config.CharacterResources.HasEntry(id) &&
           Config::ConfigHeroes::GetTemplateIndex(config.CharacterResources.GetEntry(id)) >= 0;
}

void RepairHeroes(CharacterInventory& heroes, const StaticConfiguration& config)
{
    std::erase_if(heroes.Instances,
                  [&](const CharacterInstance& hero) { return !IsKnownHero(hero.CharacterId, config); });
    for (CharacterInstance& hero : heroes.Instances)
        RepairItems(hero.Items, config);
    if (heroes.ActiveIndex < 0 || heroes.ActiveIndex >= std::ssize(heroes.Instances))
        heroes.ActiveIndex = 0;
}

void GiveStartingHeroes(Player& player, const StaticConfiguration& config)
{
    for (const CharacterTemplate& hero : Config::ConfigHeroes::Heroes())
    {
        const int index = static_cast<int>(player.Characters.Instances.size());
        player.Characters.Instances.push_back({.CharacterId = hero.Id, .Template = &hero});
        for (const std::string& itemId : hero.StartingItems)
            BaseCommand::GainItemInstance(index, itemId, 1, player, config);
    }
}

void DropUnknownRewards(std::vector<Reward>& rewards)
{
    const auto isUnknown = [](const Reward& reward)
    {
        if (reward.Category != RewardCategory::Resource || Engine::ParseEnum<ResourceType>(reward.Id))
            return false;
        Binder::Log->Warning(fmt::format("Dropping a reward of the unknown resource '{:.40}'.", reward.Id));
        return true;
    };
    std::erase_if(rewards, isUnknown);
    for (Reward& reward : rewards)
    {
        if (reward.SubRewards)
            DropUnknownRewards(*reward.SubRewards);
    }
}

void PayOutUnclaimedRewards(Player& player)
{
    std::vector<Reward>& rewards = player.Rewards.UnclaimedRewards;
    DropUnknownRewards(rewards);
    for (Reward& reward : std::views::reverse(rewards))
    {
        if (reward.CanBeConsumedSilently())
            BaseCommand::ConsumeReward(player, reward, true);
    }
    std::erase_if(rewards, [](const Reward& reward) { return reward.Consumed; });
}

void ApplyDevelopmentSettings(Player& player)
{
    if (Config::ConfigApp::CheatSkipAllTutorials)
        CmdCompleteTutorial::TrySkipAllTutorials(player);
    else if (Config::ConfigApp::CheatSkipGameplayTutorials)
        CmdCompleteTutorial::TrySkipGameplayTutorials(player);
}

} // namespace

void Execute(Player& player, bool isNew, const StaticConfiguration& config)
{
    CompleteResources(player.Resources);
    RepairHeroes(player.Characters, config);
    if (isNew)
        GiveStartingResources(player.Resources);
    if (player.Characters.Instances.empty())
        GiveStartingHeroes(player, config);
    PayOutUnclaimedRewards(player);
    MutateAds(player, BaseCommand::Now());
    ApplyDevelopmentSettings(player);
}

void MutateAds(Player& player, std::int64_t timeNow)
{
    Ads& ads = player.Ads;
    const auto cooldowns = ads.AdPlacementCooldownTimestamps;
    for (const auto& [placement, start] : cooldowns)
    {
        if (App::TimeUtil::GetElapsedSecondsSince(timeNow, start) <= AdCooldownRetentionSeconds)
            continue;
        ads.AdPlacementCooldownTimestamps.Remove(placement);
        ads.AdPlacementDailyWatchCount.TryRemove(placement);
    }
    ads.TryDailyReset(timeNow);
}

} // namespace GameLogic::CmdInitializePlayer
