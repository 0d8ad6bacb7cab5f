/*
 * Holds the tables of items and of item slots and looks up their rows. Each table is built on its
 * first use and then stays unchanged, so other code can keep references and pointers to its rows.
 * Every item passes through Row, which resolves its projectile before the table stores it.
 */
#include "content/items/ConfigItems.h"

namespace Config::ConfigItems
{

using namespace GameLogic;
using App::SpriteAtlasId::Items;

namespace
{

// Takes the key from the item's own Id, so that the two cannot differ. Inject has to run before
// the item is copied into the pair, because the finished table is const.
std::pair<std::string, ItemTemplate> Row(ItemTemplate item)
{
    item.Inject();
    return {item.Id, item};
}

} // namespace

const Table<std::string, ItemTemplate>& ItemTemplates()
{
    // A local static is initialized once, on the first call, even with several threads. This also
    // avoids relying on the order in which globals of different files are set up, which matters
    // because Inject reads the projectile configuration. Vest, gloves and boots name no
    // projectile, so their pointer stays null; the Plasma Blaster names PlasmaBlue and has it
    // looked up.
    static const Table<std::string, ItemTemplate> table{
        Row({.Id = "Armor001",
             .Name = "Standard Vest",
             .Description = "<h>$ModifierPct$</h> health",
             .ItemType = ItemType::Armor,
             .CoreStatBonus = CoreStatType::Health,
             .Icon = {Items, "armor001_standardvest"}}),
        Row({.Id = "Gloves001",
             .Name = "Standard Gloves",
             .Description = "<h>$ModifierPct$</h> attack",
             .ItemType = ItemType::Gloves,
             .CoreStatBonus = CoreStatType::Attack,
             .Icon = {Items, "gloves001_standardgloves"}}),
        Row({.Id = "Boots001",
             .Name = "Standard Boots",
             .Description = "<h>$ModifierPct$</h> health",
             .ItemType = ItemType::Boots,
             .CoreStatBonus = CoreStatType::Health,
             .Icon = {Items, "boots001_standardboots"}}),
        Row({.Id = "Weapon001",
             .Name = "Plasma Blaster",
             .Description = "<h>$ModifierPct$</h> attack",
             .ItemType = ItemType::Weapon,
             .CoreStatBonus = CoreStatType::Attack,
             .Icon = {Items, "weapon001_plasmablaster"},
             .AttackInterval = 0.48f,
             .AttackRange = 7.0f,
             .WeaponWarmupDuration = 0.0f,
             .ClipSize = 1,
             .MinimumShots = 1,
             .ReloadDuration = 0.0f,
             .CameraShakeOnAttack = View::CameraShakePreset::AttackPlasma,
             .RecoilForce = 3.0f,
             .KnockbackForce = 3.0f,
             .ShotParams = {.ShotType = ShotType::Direct,
                            .ShotSpreadType = ShotSpreadType::Even,
                            .ProjectileType = ProjectileType::PlasmaBlue,
                            .ProjectilesPerShot = 1},
             .CriticalHitChance = 5,
             .CriticalHitModifier = 100}),
    };
    return table;
}

const Table<ItemType, ItemTypeConfig>& ItemTypeConfigs()
{
    // UNSPECIFIED has an empty row, so looking it up yields blank names and the scroll NONE
    // instead of throwing.
    static const Table<ItemType, ItemTypeConfig> table{
        {ItemType::UNSPECIFIED, {}},
        {ItemType::Weapon, {.Name = "Weapon", .NamePlural = "Weapons", .UpgradeScroll = ResourceType::ScrollWeapon}},
        {ItemType::Boots, {.Name = "Boots", .NamePlural = "Boots", .UpgradeScroll = ResourceType::ScrollBoots}},
        {ItemType::Gloves, {.Name = "Gloves", .NamePlural = "Gloves", .UpgradeScroll = ResourceType::ScrollGloves}},
        {ItemType::Armor, {.Name = "Armor", .NamePlural = "Armors", .UpgradeScroll = ResourceType::ScrollArmor}},
    };
    return table;
}

const ItemTemplate& GetTemplate(const std::string& id)
{
    return ItemTemplates().Get(id);
}

const ItemTypeConfig& GetItemTypeConfig(ItemType itemType)
{
    return ItemTypeConfigs().Get(itemType);
}

} // namespace Config::ConfigItems
