/*
 * Passes the settings of the custom fight, each under a name, to an Engine::Fields object. The
 * fight and its waves each have their own Describe.
 */
#include "content/RuntimeDebugParameters.h"

#include "engine/assets/Fields.h"

namespace App
{

void RuntimeDebugParameters::RoundTemplateDebug::Describe(Engine::Fields& fields)
{
    // The name is a string apart from the member, so renaming the member leaves it unchanged. A
    // new member is not described until it gets a line here.
    fields("EnemyPool", EnemyPool);
    fields("EnemyCount", EnemyCount);
    fields("WaveDuration", WaveDuration);
    fields("SpawnWindow", SpawnWindow);
}

void RuntimeDebugParameters::Describe(Engine::Fields& fields)
{
    fields("Environment", Environment);
    fields("EnemyAttackModifier", EnemyAttackModifier);
    fields("EnemyHealthModifier", EnemyHealthModifier);
    fields("WavesLoop", WavesLoop);
    // The elements are RoundTemplateDebug, whose own Describe names the fields of a wave.
    fields("Waves", Waves);
    fields("BaseAttack", BaseAttack);
    fields("BaseHealth", BaseHealth);
    fields("DamageImmunity", DamageImmunity);
    fields("ActivePowerups", ActivePowerups);
    fields("CoinDropsEnabled", CoinDropsEnabled);
    fields("HealthDropsEnabled", HealthDropsEnabled);
    fields("PowerupDropsEnabled", PowerupDropsEnabled);
    fields("StarterPowerupEnabled", StarterPowerupEnabled);
    fields("ShowControls", ShowControls);
    fields("ShowEnemyHealthBars", ShowEnemyHealthBars);
    fields("ShowHeroHealthBars", ShowHeroHealthBars);
    fields("ShowCombatTexts", ShowCombatTexts);
    fields("ShowOtherHudElements", ShowOtherHudElements);
}

} // namespace App
