#pragma once

#include "content/arena/Direction.h"
#include "content/stages/CampaignTemplates.h"

#include <string>
#include <vector>

// One run of a stage, with all of its dice already thrown. The tree mirrors that of the templates.
namespace GameLogic
{

struct WaveInstance
{
    struct EnemySpawn
    {
        std::string CharacterId;
        int CoinDrops = 0;
    };

    const WaveTemplate* Template = nullptr;
    /// In the order of arrival.
    std::vector<EnemySpawn> EnemySpawns;
    /// The only thing in the tree that changes during play. A boss wave winds it back to call its minions again.
    int NextSpawnedCharacterIdx = 0;
    /// The next wave comes on a timer, without waiting for this one to be cleared.
    bool IsContinuous = false;

    int CountEnemiesTotal() const { return static_cast<int>(EnemySpawns.size()); }
    int CountEnemiesLeftToSpawn() const;
    bool HasEnemiesLeftToSpawn() const { return CountEnemiesLeftToSpawn() > 0; }
    bool IsBossWave() const { return Template->IsBossWave(); }
    bool IsLastWave() const { return Template->IsLastWave(); }
};

struct RoundInstance
{
    const RoundTemplate* Template = nullptr;
    std::vector<WaveInstance> Waves;

    int CountEnemiesTotal() const;
    int CountEnemiesLeftToSpawn() const;
    bool HasBossWave() const;
    bool IsLastRound() const { return Template->IsLastRound(); }
};

struct RoomInstance
{
    /// The yaw, in degrees, by which the camera and the portals are turned.
    float CameraRotationY = 0.0f;
    /// The entrance first, the exit last.
    std::vector<Direction> Portals;
    std::vector<RoundInstance> Rounds;
    const RoomTemplate* Template = nullptr;

    void Inject(const RoomTemplate* room) { Template = room; }

    int Number() const { return Template->Number; }
    Direction GetEntryPortal() const { return Portals.empty() ? Direction::UNSPECIFIED : Portals.front(); }
    Direction GetExitPortal() const { return Portals.empty() ? Direction::UNSPECIFIED : Portals.back(); }
};

struct StageInstance
{
    int EpisodeNumber = 0;
    int StageNumber = 0;
    std::vector<RoomInstance> RoomInstances;
    const StageTemplate* Template = nullptr;

    /// Binds the stage and each of its rooms to their templates.
    void Inject(const StageTemplate& stage);

    // Numbered from 1; null when there is no such room.
    RoomInstance* GetRoomInstance(int roomNumber) { return FindByNumber(RoomInstances, roomNumber); }
    const RoomInstance* GetRoomInstance(int roomNumber) const { return FindByNumber(RoomInstances, roomNumber); }

    /// What one dropped coin is worth, such that all of them together make the episode's income.
    float CalculateCoinDropValue() const;

    /// For the debug read-out.
    std::string ToString() const;
};

} // namespace GameLogic
