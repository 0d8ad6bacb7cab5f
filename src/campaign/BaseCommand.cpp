/*
 * Carries out the changes to a profile that commands have in common: resource amounts, rewards and
 * new items. AlterResources trims the requested change to what fits, stores it, updates the
 * regeneration clock, and tells analytics and the event bus. ConsumeReward walks a reward and its
 * sub-rewards and pays resources through it.
 */
#include "campaign/BaseCommand.h"

#include "content/economy/ConfigResources.h"
#include "core/layers/Binder.h"
#include "core/math/MathUtil.h"
#include "core/time/GameTime.h"
#include "engine/services/AnalyticsService.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"

namespace GameLogic::BaseCommand
{

namespace
{

using Config::ConfigResources::ResourceTypeConfig;

// Taking stops at 0: -50 with 30 held becomes -30. Giving stops at the cap: 50 with 80 held and a
// cap of 100 becomes 20. Someone already above the cap gets 0 and keeps the surplus.
std::int64_t LimitChange(std::int64_t amount, std::int64_t held, std::int64_t cap)
{
    if (amount < 0)
        return std::max(amount, -held);
    const bool saturates = held > std::numeric_limits<std::int64_t>::max() - amount;
    return saturates ? amount : std::clamp<std::int64_t>(cap - held, 0, amount);
}

/// The clock stands still at the regeneration cap, so the next unit comes a whole interval after leaving it.
void UpdateRegenerationClock(ResourceInventory& resources, ResourceType type, std::int64_t heldBefore)
{
    // The amount before the change counts as well as the one after. With a cap of 5, going from 5
    // to 3 restarts the clock, while going on from 3 to 2 leaves it running, so the unit under way
    // isn't delayed.
    const bool touchesCap =
        heldBefore >= resources.GetResourceRegenerationCap(type) || resources.IsResourceAtRegenerationCap(type);
    if (touchesCap || !resources.RenewableResourceTimestamps.ContainsKey(type))
        resources.RenewableResourceTimestamps.Set(type, Now());
}

void TrackRequest(ResourceType type, std::int64_t amount, RewardContextType context)
{
    using enum Engine::AnalyticsService::ResourceFlow;
    // This is the size of the request, before any trimming. Units that regenerate are not
    // reported, but spending is, whatever its context.
    const float size = std::abs(static_cast<float>(amount));
    if (amount < 0)
        App::Binder::Analytics->NewResourceEvent(Sink, EnumName(type), size, "Purchase", EnumName(context));
    else if (context != RewardContextType::RenewableResource)
        App::Binder::Analytics->NewResourceEvent(Source, EnumName(type), size, "Reward", EnumName(context));
}

} // namespace

std::int64_t Now()
{
    return App::Binder::Time->ServerSynchronizedTime();
}

std::int64_t AlterResources(Player& player, ResourceType type, std::int64_t amount, bool skipVisualization,
                            RewardContextType context)
{
    if (type == ResourceType::NONE || amount == 0)
        return 0;

    const ResourceTypeConfig& config = Config::ConfigResources::GetResourceTypeConfig(type);
    // Read before the new amount is stored, because the regeneration clock needs the old one.
    const std::int64_t held = player.Resources.GetResourceAmount(type);
    const std::int64_t change = LimitChange(amount, held, config.ResourceCap);
    player.Resources.ResourceAmounts.Set(type, App::MathUtil::SaturatingAdd(held, change));
    if (config.IsRenewableResource())
        UpdateRegenerationClock(player.Resources, type, held);

    TrackRequest(type, amount, context);
    Binder::EventBus->ResourcesGained(player, type, change, skipVisualization);
    return change;
}

void ConsumeReward(Player& player, Reward& reward, bool skipVisualization)
{
    if (reward.Consumed)
        return;
    if (reward.Category == RewardCategory::Resource)
        AlterResources(player, reward.GetIdAsResourceType(), reward.Amount, skipVisualization, reward.Context);
    // A category other than Resource is marked too, though nothing is paid for it here. Each
    // sub-reward has its own flag, so one that was consumed earlier is skipped while the rest are
    // still paid.
    reward.Consumed = true;

    if (!reward.SubRewards)
        return;
    for (Reward& subReward : *reward.SubRewards)
        ConsumeReward(player, subReward, true);
}

ItemInstance& GainItemInstance(int characterIdx, const std::string& itemId, int level, Player& player,
                               const Config::StaticConfiguration& config)
{
    // An unknown hero makes at() throw. This and Inject come before the uid is drawn and the item
    // is stored, so a refusal leaves the profile as it was. A level below 1 becomes 1.
    ItemInventory& items = player.Characters.Instances.at(characterIdx).Items;
    ItemInstance item{.ItemId = itemId, .Level = std::max(level, 1), .Rarity = 1};
    item.Inject(config);
    item.Uid = player.NewUid();
    return items.Instances.emplace_back(std::move(item));
}

} // namespace GameLogic::BaseCommand
