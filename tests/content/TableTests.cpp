/*
 * Checks that the content tables agree with one another, so that a missing row or a dangling
 * reference shows up here and not in the middle of play. Generic helpers walk enumerators,
 * characters and rounds, while the tests choose the tables and feed them in. Links between rows
 * are compared by address, because code relies on them pointing at the very row in the table. The
 * last two tests leave the tables and check random item choice and the arithmetic of directions.
 */
#include "content/ConfigObjectPools.h"
#include "content/ConfigUi.h"
#include "content/StaticConfiguration.h"
#include "content/arena/ConfigEnvironment.h"
#include "content/arena/DirectionUtils.h"
#include "content/characters/ConfigAi.h"
#include "content/characters/ConfigCharacterPrefabs.h"
#include "content/characters/ConfigEnemies.h"
#include "content/characters/ConfigHeroes.h"
#include "content/combat/ConfigCollectibles.h"
#include "content/combat/ConfigProjectiles.h"
#include "content/combat/ConfigSkills.h"
#include "content/economy/ConfigAds.h"
#include "content/economy/ConfigResources.h"
#include "content/economy/ConfigTutorials.h"
#include "content/items/ConfigItems.h"
#include "content/powerups/ConfigPowerups.h"
#include "content/stages/ConfigCampaign.h"
#include "content/visuals/ConfigMoods.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace
{

using namespace Config;
using namespace GameLogic;

// Takes the enumerators from the enum itself, so a newly added value fails here until its table
// has a row.
template <typename Key, typename Value>
void ExpectARowForEveryValue(const Table<Key, Value>& table)
{
    for (const auto& [key, name] : Engine::EnumEntries<Key>)
        EXPECT_TRUE(table.ContainsKey(key)) << name;
}

void ExpectResolves(const CharacterTemplate& character)
{
    SCOPED_TRACE(character.Id);
    // ASSERT leaves only this helper, which must return void for that, and protects the
    // dereference that follows. The caller goes on with the next character.
    ASSERT_TRUE(character.PrefabTemplate && character.AiTemplate);
    // A comparison of two conditions works both ways: a character with an AI needs a movement
    // pattern, and one without must not have any.
    EXPECT_EQ(character.AiTemplate->MovementPattern.has_value(), character.Ai != CharacterAi::None);
    EXPECT_FALSE(character.Weapons.empty());
    for (const ItemTemplate* weapon : character.Weapons)
    {
        // Ranged weapons need both a projectile template and a pool for its view, and other
        // weapons may have neither.
        EXPECT_EQ(weapon->ProjectileTemplate != nullptr, weapon->IsRangedWeapon());
        EXPECT_EQ(ConfigObjectPools::ProjectileViews().ContainsKey(weapon->ProjectileType()), weapon->IsRangedWeapon());
    }
    for (const std::string& id : character.StartingItems)
        EXPECT_TRUE(ConfigItems::ItemTemplates().ContainsKey(id)) << id;
}

void ExpectResolves(const RoundTemplate& round, const CharacterResources& characters)
{
    // Rank is stored on the model, not on the character, so an id is followed through to its
    // prefab. The lambda returns a copy because its deduced return type drops the reference.
    const auto modelOf = [&](const std::string& id) { return *characters.GetEntries().Get(id)->PrefabTemplate; };
    // Calling value() throws for a round without a pool, so the real campaign must give one to
    // each round, although the generator can carry an earlier pool over. Elites and bosses may not
    // be drawn from it, as waves name them explicitly.
    for (const auto& [id, weight] : round.EnemyPool.value())
        EXPECT_FALSE(modelOf(id).IsBoss || modelOf(id).IsElite) << id;
    for (const WaveTemplate& wave : round.Waves)
    {
        EXPECT_EQ(wave.RoundTemplate, &round);
        // Boss waves and the last round go together: all waves of the last round have a boss, and
        // no earlier wave has one.
        EXPECT_EQ(wave.IsBossWave(), round.IsLastRound());
        // A normal wave has to leave its boss id empty, so a leftover name fails too.
        EXPECT_TRUE(wave.IsBossWave() ? modelOf(wave.BossId).IsBoss : wave.BossId.empty());
        for (const std::string& id : wave.Elites)
            EXPECT_TRUE(modelOf(id).IsElite) << id;
    }
}

TEST(ContentTables, EveryEnumeratorHasItsRow)
{
    ExpectARowForEveryValue(ConfigAi::Templates());
    ExpectARowForEveryValue(ConfigCharacterPrefabs::Templates());
    ExpectARowForEveryValue(ConfigCollectibles::CollectibleTemplates());
    ExpectARowForEveryValue(ConfigItems::ItemTypeConfigs());
    ExpectARowForEveryValue(ConfigMoods::MoodTemplates());
    ExpectARowForEveryValue(ConfigPowerups::Powerups());
    ExpectARowForEveryValue(ConfigPowerups::DropTablesByCategory());
    ExpectARowForEveryValue(ConfigProjectiles::ProjectileTemplates());
    ExpectARowForEveryValue(ConfigResources::ResourceTypeConfigs());
    ExpectARowForEveryValue(ConfigSkills::SkillTemplates());
    ExpectARowForEveryValue(ConfigUi::CoreStatVisualConfigs());
    ExpectARowForEveryValue(ConfigEnvironment::DecalSpawnPools());
    ExpectARowForEveryValue(ConfigEnvironment::EnvBlockSpawnCounts());
    ExpectARowForEveryValue(ConfigEnvironment::CameraRandomRotationGranularity());
    // This table holds another table for each environment, so the inner ones are checked one by
    // one.
    for (const EnvironmentType environment : Engine::EnumValues<EnvironmentType>)
        ExpectARowForEveryValue(ConfigEnvironment::EnvBlockSpawnPools().Get(environment));
}

TEST(ContentTables, CharactersFindTheirModelsBehavioursWeaponsAndItems)
{
    const CharacterResources characters;
    // A fixed total catches a character that was dropped or lost to a duplicate id; adding one
    // means changing this number.
    EXPECT_EQ(characters.CountEntries(), 16);
    for (const CharacterTemplate* character : characters.GetEntries().Values())
        ExpectResolves(*character);

    const CharacterTemplate& hero = ConfigHeroes::Heroes().front();
    EXPECT_EQ(hero.Weapons.front(), &ConfigItems::GetTemplate("Weapon001"));
    // The index is found by address. The entry in the resources is the hero row itself and gives
    // 0, while an equal copy is not found and gives -1.
    EXPECT_EQ(ConfigHeroes::GetTemplateIndex(characters.GetEntry("Hero001")), 0);
    EXPECT_EQ(ConfigHeroes::GetTemplateIndex(CharacterTemplate(hero)), -1);
}

TEST(ContentTables, TheCampaignIsLinkedAndNamesOnlyEnemiesOfTheRightRank)
{
    const CharacterResources characters;
    for (const EpisodeTemplate& episode : ConfigCampaign::EpisodeTemplates())
    {
        EXPECT_EQ(ConfigCampaign::GetEpisodeTemplate(episode.Number), &episode);
        // Only stage 1 and room 1 are visited, which is enough because both are also required to
        // be the last of their kind. An episode with a second stage or room fails here until this
        // test walks them as well.
        const StageTemplate& stage = *episode.GetStageTemplate(1);
        const RoomTemplate& room = *stage.GetRoomTemplate(1);
        EXPECT_TRUE(stage.EpisodeTemplate == &episode && episode.IsLastStage(stage.Number));
        EXPECT_TRUE(room.StageTemplate == &stage && stage.IsLastRoom(room.Number));
        for (const RoundTemplate& round : room.Rounds)
        {
            SCOPED_TRACE(fmt::format("{}, round {}", episode.Name, round.Number));
            EXPECT_TRUE(round.RoomTemplate == &room && FindByNumber(room.Rounds, round.Number) == &round);
            ExpectResolves(round, characters);
        }
    }
    // Episode numbers start at 1 and end at 2, and a number on either side gives null rather than
    // the nearest episode.
    EXPECT_EQ(ConfigCampaign::GetEpisodeTemplate(0), nullptr);
    EXPECT_EQ(ConfigCampaign::GetEpisodeTemplate(3), nullptr);
}

TEST(ContentTables, EveryEffectThatAProjectileNamesIsPooled)
{
    for (const ProjectileTemplate& projectile : ConfigProjectiles::ProjectileTemplates().Values())
    {
        // NONE means that the projectile overrides nothing, so it needs no pool.
        for (const View::EffectType effect : {projectile.OverrideImpactEffect, projectile.OverrideMuzzleFx})
            EXPECT_TRUE(effect == View::EffectType::NONE || ConfigObjectPools::ParticleEffects().ContainsKey(effect));
    }
}

TEST(ContentTables, TheEconomyRefersOnlyToScrollsAndValidRewards)
{
    const auto& scrolls = ConfigResources::AllScrollResources();
    // Goes from each item to the configuration of its type, since the upgrade scroll belongs to
    // the type and not to the item.
    for (const ItemTemplate& item : ConfigItems::ItemTemplates().Values())
        EXPECT_THAT(scrolls, testing::Contains(ConfigItems::GetItemTypeConfig(item.ItemType).UpgradeScroll));
    for (const auto& [type, amount] : ConfigTutorials::RiggedScrollRewards)
        EXPECT_THAT(scrolls, testing::Contains(type));
    for (const auto& placement : ConfigAds::AdPlacementConfigs().Values())
        EXPECT_TRUE(placement.RewardTemplate->IsValid());
}

TEST(ContentTables, EveryOfferedPowerupIsInItsCategoryAndCanBeReached)
{
    const auto& starters = ConfigPowerups::StarterDropTable;
    for (const auto& [category, candidates] : ConfigPowerups::DropTablesByCategory())
    {
        // A level counts as reachable if the one before it is in the same category or among the
        // starters. If Barrage2 were offered without Barrage1 in either place, its chain could
        // never begin there.
        std::set<PowerupType> offered(candidates.begin(), candidates.end());
        offered.insert(starters.begin(), starters.end());
        for (const PowerupType type : candidates)
        {
            const PowerupTemplate& powerup = ConfigPowerups::GetPowerupTemplate(type);
            EXPECT_EQ(powerup.Category, category) << EnumName(type);
            const PowerupTemplate* previous = powerup.GetPreviousLevel();
            EXPECT_TRUE(!previous || offered.contains(previous->Type)) << EnumName(type);
        }
    }
}

// With no slot given, the draw is made from items of any type. The cast produces a slot value that
// has no items of its own, which leads to the boots instead of an error.
TEST(ItemResources, ARandomItemComesFromItsSlotOrFallsBackToBoots)
{
    const ItemResources items;
    ScriptedRandom random{3, 0};
    EXPECT_EQ(items.GetRandomItem(random, ItemType::UNSPECIFIED).Id, "Weapon001");
    EXPECT_EQ(items.GetRandomItem(random, ItemType::Gloves).Id, "Gloves001");
    EXPECT_EQ(items.GetRandomItem(random, static_cast<ItemType>(9)).Id, "Boots001");
}

TEST(DirectionUtils, OnlyWhatLiesCloseToAnAxisNamesASide)
{
    using namespace DirectionUtils;
    using enum Direction;
    // Angles turn clockwise seen from above, so 90 degrees take North to East. East plus 95 is 5
    // degrees past South and still counts as South, while 45 degrees lie midway between two sides
    // and name none.
    EXPECT_EQ(RotateDirection(North, 90.0f), East);
    EXPECT_EQ(RotateDirection(East, 95.0f), South);
    EXPECT_EQ(RotateDirection(North, 45.0f), UNSPECIFIED);
    // Height is ignored: what remains is 0.1 across and 1 ahead, about 6 degrees off North.
    // Straight up leaves nothing horizontal to judge by.
    EXPECT_EQ(GetDirectionFromForward({0.1f, 3.0f, 1.0f}), North);
    EXPECT_EQ(GetDirectionFromForward(Axis::Up), UNSPECIFIED);
    EXPECT_EQ(FlipDirection(East), West);
    EXPECT_EQ(FlipDirection(UNSPECIFIED), UNSPECIFIED);
}

} // namespace
