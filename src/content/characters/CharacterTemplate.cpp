/*
 * Links a template to its model and behaviour rows by pointer; a value without a row leaves null.
 */
#include "content/characters/CharacterTemplate.h"

#include "content/characters/ConfigAi.h"
#include "content/characters/ConfigCharacterPrefabs.h"

namespace GameLogic
{

void CharacterTemplate::Inject()
{
    PrefabTemplate = Config::ConfigCharacterPrefabs::GetTemplate(Prefab);
    AiTemplate = Config::ConfigAi::GetTemplate(Ai);
}

} // namespace GameLogic
