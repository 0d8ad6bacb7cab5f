#pragma once

#include "content/arena/EnvironmentType.h"
#include "content/visuals/MoodType.h"
#include "core/settings/SpriteAtlasEntry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The campaign is a tree: episodes hold stages, stages rooms, rooms rounds, and rounds waves. Numbers start at 1.
// The numbers and the links to parents are set by EpisodeTemplate::Link.
namespace GameLogic
{

struct EpisodeTemplate;
struct RoomTemplate;
struct RoundTemplate;
struct StageTemplate;

enum class WaveType
{
    Default,
    Boss,
};

/// What a wave brings besides the enemies that it draws from its round's pool.
struct WaveTemplate
{
    WaveType Type = WaveType::Default;
    std::string BossId;
    std::vector<std::string> Elites;

    const GameLogic::RoundTemplate* RoundTemplate = nullptr;

    static WaveTemplate Default(std::vector<std::string> elites = {}) { return {.Elites = std::move(elites)}; }
    static WaveTemplate Boss(std::string bossId) { return {.Type = WaveType::Boss, .BossId = std::move(bossId)}; }

    bool IsLastWave() const;
    bool IsBossWave() const { return Type == WaveType::Boss; }
    bool HasElites() const { return !Elites.empty(); }
};

/// Pairs of character id and weight.
using WeightedEnemies = std::vector<std::pair<std::string, int>>;

/// The waves between two breathers, and what clearing them drops.
struct RoundTemplate
{
    std::vector<WaveTemplate> Waves;
    int RewardPowerups = 0;
    int RewardCoins = 0;
    int RewardHealthOrbs = 0;
    /// A round without a pool uses the last one before it; an empty pool brings no enemies.
    std::optional<WeightedEnemies> EnemyPool;
    /// Percent added to each enemy's base value: 100 doubles it, -80 leaves a fifth.
    int EnemyAttackModifier = 0;
    int EnemyHealthModifier = 0;
    int EnemyCountPerWave = 0;
    /// The seconds over which a wave's spawns are spread.
    float SpawnWindow = 0.0f;
    /// Seconds until the next wave comes regardless, or until a boss calls its minions again.
    float WaveDuration = 10.0f;

    int Number = 0;
    const GameLogic::RoomTemplate* RoomTemplate = nullptr;

    bool IsLastRound() const;
};

struct RoomTemplate
{
    std::vector<RoundTemplate> Rounds;

    int Number = 0;
    const GameLogic::StageTemplate* StageTemplate = nullptr;
};

/// What one entry fee buys.
struct StageTemplate
{
    std::vector<RoomTemplate> Rooms;

    int Number = 0;
    const GameLogic::EpisodeTemplate* EpisodeTemplate = nullptr;

    int GetMaxRoomNumber() const { return static_cast<int>(Rooms.size()); }
    /// Null when there is no such room.
    const RoomTemplate* GetRoomTemplate(int roomNumber) const;
    bool IsLastRoom(int roomNumber) const { return roomNumber == GetMaxRoomNumber(); }
};

/// The stages of one setting.
struct EpisodeTemplate
{
    std::string Name;
    /// Its picture in the main menu.
    App::SpriteAtlasEntry Diorama;
    GameLogic::EnvironmentType EnvironmentType{};
    MoodType Mood{};
    /// Each room takes one of these layouts at random.
    std::vector<std::string> LayoutPool;
    std::vector<StageTemplate> StageTemplates;
    /// What all the coins of a complete run are worth together.
    std::int64_t CoinIncome = 0;
    /// The scrolls earned by completing a round, by its number; a fraction is the chance of one more.
    std::map<int, float> ScrollRewardsPerRoundCompletion;

    int Number = 0;

    /// Numbers the whole tree and points every record at its parent. Call it once the episode is where it will stay,
    /// and again on a copy, whose links would lead into the original.
    void Link(int number);

    int GetMaxStageNumber() const { return static_cast<int>(StageTemplates.size()); }
    /// Null when there is no such stage.
    const StageTemplate* GetStageTemplate(int stageNumber) const;
    bool IsLastStage(int stageNumber) const { return stageNumber == GetMaxStageNumber(); }
};

/// The element of a list that is numbered from 1; null outside it.
template <typename List>
auto FindByNumber(List& list, int number)
{
    return number >= 1 && number <= std::ssize(list) ? &list[number - 1] : nullptr;
}

} // namespace GameLogic
