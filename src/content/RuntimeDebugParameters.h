#pragma once

#include "content/arena/EnvironmentType.h"
#include "content/characters/CharacterId.h"
#include "content/powerups/PowerupType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{
class Fields;
}

namespace App
{

/// A custom fight for recording trailers, which replaces the campaign's stage. VideoCapture publishes it through
/// ConfigGameplay. WavesLoop counts in every build, the rest only in the editor.
struct RuntimeDebugParameters
{
    /// A round of one wave.
    struct RoundTemplateDebug
    {
        std::vector<std::string> EnemyPool{GameLogic::CharacterId::Minion000Grid};
        int EnemyCount = 10;
        float WaveDuration = 10.0f;
        float SpawnWindow = 6.0f;

        void Describe(Engine::Fields& fields);
    };

    GameLogic::EnvironmentType Environment = GameLogic::EnvironmentType::Cave;
    // Percent.
    int EnemyAttackModifier = 0;
    int EnemyHealthModifier = 0;
    /// After the last wave comes the first again.
    bool WavesLoop = true;
    std::vector<RoundTemplateDebug> Waves = std::vector<RoundTemplateDebug>(1);

    // The hero.
    std::int64_t BaseAttack = 100;
    std::int64_t BaseHealth = 250;
    bool DamageImmunity = true;
    std::vector<GameLogic::PowerupType> ActivePowerups;

    bool CoinDropsEnabled = true;
    bool HealthDropsEnabled = true;
    bool PowerupDropsEnabled = true;
    bool StarterPowerupEnabled = true;

    bool ShowControls = true;
    bool ShowEnemyHealthBars = true;
    bool ShowHeroHealthBars = true;
    bool ShowCombatTexts = true;
    bool ShowOtherHudElements = true;

    void Describe(Engine::Fields& fields);
};

} // namespace App
