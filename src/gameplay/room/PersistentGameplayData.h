#pragma once

#include "campaign/heroes/CharacterInstance.h"
#include "campaign/stage/GameplayRewards.h"
#include "campaign/stage/StageInstance.h"
#include "content/powerups/PowerupType.h"
#include "gameplay/skills/Skill.h"

#include <numeric>

namespace GameLogic
{

/// How often each powerup has been picked in a run.
class PowerupCounts
{
public:
    int operator[](PowerupType type) const { return m_counts.at(static_cast<std::size_t>(type)); }
    int& operator[](PowerupType type) { return m_counts.at(static_cast<std::size_t>(type)); }
    int Total() const { return std::reduce(m_counts.begin(), m_counts.end()); }

private:
    std::array<int, Engine::EnumValues<PowerupType>.size()> m_counts{};
};

/// What the rooms of one stage run share.
struct PersistentGameplayData
{
    static constexpr std::int64_t NotSpawnedYet = -1;

    std::optional<GameLogic::StageInstance> StageInstance;
    GameplayRewards Rewards;
    /// One for each of ConfigHeroes::Heroes; 0 for a dead hero.
    std::vector<std::int64_t> HeroHp;
    const CharacterInstance* HeroCharacterInstance = nullptr;

    // Null until the run's first room is over.
    std::shared_ptr<SkillSet> HeroSkills;
    std::shared_ptr<PowerupCounts> ActivePowerups;

    /// What a recording run plays with in place of the campaign's episode and the player's hero.
    struct Recording
    {
        EpisodeTemplate Episode;
        CharacterTemplate HeroTemplate;
        CharacterInstance Hero;
    };
    std::unique_ptr<Recording> CustomSetUp;
};

} // namespace GameLogic
