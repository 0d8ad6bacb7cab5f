/*
 * Adds the steps that a plain copy from a template folder lacks: environments are stamped with
 * their type, and decals are initialised and renamed.
 */
#include "campaign/arena/ArenaResources.h"

#include "core/random/Picks.h"

namespace GameLogic
{

Environment& EnvironmentResources::InstantiateEnvironment(EnvironmentType type) const
{
    // The enum's name is also the template's name, so renaming a value means renaming its
    // template.
    Environment& environment = InstantiateEnvironment(EnumName(type));
    environment.Type = type;
    return environment;
}

Decal& EnvironmentResources::InstantiateDecal(std::string_view id) const
{
    Decal& decal = m_decals.Instantiate(id);
    decal.Initialize();
    decal.Owner().SetName("Decal_" + decal.Owner().Name());
    return decal;
}

Decal* EnvironmentResources::GetRandomDecalPrototype(App::IRandom& random) const
{
    // The folder is listed first because an empty list has nothing to pick from.
    const std::vector<Decal*> all = m_decals.All();
    return all.empty() ? nullptr : App::LangUtil::GetRandomValueFromList(all, random);
}

Decal* EnvironmentResources::InstantiateRandomDecal(App::IRandom& random) const
{
    const Decal* prototype = GetRandomDecalPrototype(random);
    return prototype ? &Engine::Instantiate(*prototype) : nullptr;
}

} // namespace GameLogic
