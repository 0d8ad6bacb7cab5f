/*
 * Resolves layer names to numbers when the shared Layers system is built, and joins them into
 * masks. It also keeps the names of sorting layers and tags in one place, as text and not as
 * numbers.
 */
#pragma once

#include "engine/runtime/System.h"
#include "engine/scene/LayerNames.h"

namespace App
{

/// The physics layers that the game names, looked up in Settings/Layers.json on first use.
struct Layers final : Engine::System
{
    static const Layers& Get() { return Engine::GetSystem<Layers>(); }

    // A mask has one bit per layer, so a layer number must go through LayerBit before it is tested
    // or combined.
    static bool IsLayerInLayerMask(int layer, Engine::LayerMask mask) { return (mask & Engine::LayerBit(layer)) != 0; }

    // The text is what gets looked up, and it may differ from the member's name, as "UI" does from
    // Ui.
    int Default = Engine::NameToLayer("Default");
    int TransparentFx = Engine::NameToLayer("TransparentFX");
    int Ui = Engine::NameToLayer("UI");
    int Ground = Engine::NameToLayer("Ground");
    int HeroCharacter = Engine::NameToLayer("HeroCharacter");
    int EnemyCharacter = Engine::NameToLayer("EnemyCharacter");
    int Obstacle = Engine::NameToLayer("Obstacle");
    int Projectile = Engine::NameToLayer("Projectile");
    int IgnoreCharacterCollisions = Engine::NameToLayer("IgnoreCharacterCollisions");

    // Members are initialised in order of declaration, so the masks must stay below the layer
    // numbers they read, and LayerMaskObstacles above the masks built from it.
    Engine::LayerMask LayerMaskGround = Engine::LayerBit(Ground);
    Engine::LayerMask LayerMaskObstacles = Engine::LayerBit(Obstacle);
    /// Despite its name, without the enemies.
    Engine::LayerMask LayerMaskObstaclesAndCharacters = LayerMaskObstacles | Engine::LayerBit(HeroCharacter);
    // Holds the same bits as LayerMaskObstaclesAndCharacters.
    Engine::LayerMask LayerMaskObstaclesAndHeroTeamCharacters = LayerMaskObstacles | Engine::LayerBit(HeroCharacter);
    Engine::LayerMask LayerMaskObstaclesAndEnemyTeamCharacters = LayerMaskObstacles | Engine::LayerBit(EnemyCharacter);
};

/// Back to front.
namespace SortingLayers
{
inline constexpr std::string_view DefaultMinus4 = "Default-4";
inline constexpr std::string_view DefaultMinus3 = "Default-3";
inline constexpr std::string_view DefaultMinus2 = "Default-2";
inline constexpr std::string_view DefaultMinus1 = "Default-1";
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view DefaultPlus1 = "Default+1";
inline constexpr std::string_view DefaultPlus2 = "Default+2";
} // namespace SortingLayers

namespace Tags
{
// ParkingProvider::Park puts this tag on the objects it parks.
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Fx = "Fx";
} // namespace Tags

} // namespace App
