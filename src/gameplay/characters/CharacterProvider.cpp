/*
 * Builds characters for the pool: each gets a scene object, a numbered name and its type, is set
 * up and is handed back switched off.
 */
#include "gameplay/characters/CharacterProvider.h"

#include "core/layers/Binder.h"
#include "core/settings/Layers.h"
#include "gameplay/room/SpawnCounters.h"

#include <fmt/format.h>

namespace GameLogic
{

CharacterProvider::CharacterProvider()
    : m_objects({}, App::Binder::PersistentObjectRootTm.Get(), App::Layers::Get().Default)
{
}

Character& CharacterProvider::Instantiate(CharacterType type)
{
    SceneObject& object = m_objects.Instantiate();
    object.SetName(fmt::format("Character_{}_{}", EnumName(type), SpawnCounters::Get().Characters++));
    auto& character = object.GetOrAddComponent<Character>();
    character.Type = type;
    // The type is stored first, so it is already known during this call.
    character.OnInstantiate();
    object.SetActive(false);
    return character;
}

} // namespace GameLogic
