#include "campaign/heroes/CharacterInstance.h"

#include "content/StaticConfiguration.h"

namespace GameLogic
{

namespace
{

std::int64_t SumBonuses(const ItemInventory& items, CoreStatType stat)
{
    std::int64_t sum = 0;
    for (const ItemInstance& item : items.Instances)
    {
        if (item.Template->CoreStatBonus == stat)
            sum += item.GetCoreStatValue();
    }
    return sum;
}

} // namespace

void CharacterInstance::Inject(const Config::StaticConfiguration& config)
{
    Template = &config.CharacterResources.GetEntry(CharacterId);
    Items.Inject(config);
}

std::int64_t CharacterInstance::GetAttackCoreStat() const
{
    return Template->Attack + SumBonuses(Items, CoreStatType::Attack);
}

std::int64_t CharacterInstance::GetHealthCoreStat() const
{
    return Template->Health + SumBonuses(Items, CoreStatType::Health);
}

} // namespace GameLogic
