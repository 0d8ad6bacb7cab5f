#pragma once

#include "campaign/arena/Decal.h"
#include "campaign/arena/EnvBlock.h"
#include "campaign/arena/Environment.h"
#include "campaign/arena/RoomLayout.h"
#include "core/extensions/ResourceUtil.h"

// The stored pieces of arenas, by name. Each is read when it is first asked for, and kept for the run.
// An unknown name gives null from a getter; asking for a copy of one throws Engine::AssetError.
// A copy stands at the top of the scene, where its template was stored.
namespace GameLogic
{

/// The templates of one folder, each carrying a T.
template <typename T>
struct TemplateFolder
{
    std::string_view Path;

    T* Find(std::string_view id) const { return App::ResourceUtil::LoadUnsafe<T>(PathOf(id)); }
    std::vector<T*> All() const { return App::ResourceUtil::LoadResourcesAtPath<T>(Path); }
    T& Instantiate(std::string_view id) const
    {
        return Engine::Instantiate(Engine::LoadTemplate(PathOf(id))).template RequireComponent<T>();
    }
    std::string PathOf(std::string_view id) const { return fmt::format("{}/{}", Path, id); }
};

class EnvironmentResources
{
public:
    Environment* GetEnvironmentPrototype(std::string_view id) const { return m_environments.Find(id); }
    Environment* GetEnvironmentPrototype(EnvironmentType type) const { return m_environments.Find(EnumName(type)); }
    std::vector<Environment*> GetEnvironmentPrototypes() const { return m_environments.All(); }
    Environment& InstantiateEnvironment(std::string_view id) const { return m_environments.Instantiate(id); }
    Environment& InstantiateEnvironment(EnvironmentType type) const;

    EnvBlock* GetEnvBlockPrototype(std::string_view id) const { return m_envBlocks.Find(id); }
    std::vector<EnvBlock*> GetEnvBlockPrototypes() const { return m_envBlocks.All(); }
    EnvBlock& InstantiateEnvBlock(std::string_view id) const { return m_envBlocks.Instantiate(id); }

    Decal* GetDecalPrototype(std::string_view id) const { return m_decals.Find(id); }
    Decal& InstantiateDecal(std::string_view id) const;
    // Null when there are no decals. This copy is neither initialised nor renamed.
    Decal* GetRandomDecalPrototype(App::IRandom& random) const;
    Decal* InstantiateRandomDecal(App::IRandom& random) const;

private:
    TemplateFolder<Environment> m_environments{"Prefabs/Environments"};
    TemplateFolder<EnvBlock> m_envBlocks{"Prefabs/EnvBlocks"};
    TemplateFolder<Decal> m_decals{"Prefabs/Decals"};
};

class RoomLayoutResources
{
public:
    RoomLayout* GetRoomLayoutPrototype(std::string_view id) const { return m_layouts.Find(id); }
    std::vector<RoomLayout*> GetRoomLayoutPrototypes() const { return m_layouts.All(); }
    RoomLayout& InstantiateRoomLayout(std::string_view id) const { return m_layouts.Instantiate(id); }

private:
    TemplateFolder<RoomLayout> m_layouts{"Prefabs/RoomLayouts"};
};

} // namespace GameLogic
