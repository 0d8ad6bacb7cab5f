#pragma once

#include "core/Prelude.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"

namespace Engine
{
class Material;
class Sprite;
} // namespace Engine

namespace App
{

/// How one kind of stored asset is found and loaded. As it stands: a template's root, or a component on it.
template <typename T>
struct ResourceKind
{
    static constexpr std::string_view Extension = ".json";
    /// Data assets are shared by all who load them, so LoadSafe keeps them from the running game.
    static constexpr bool IsDataAsset = false;

    static T* Load(std::string_view path)
    {
        SceneObject* stored = Engine::FindTemplate(path);
        if constexpr (std::same_as<T, SceneObject>)
            return stored;
        else
            return stored ? stored->GetComponent<T>() : nullptr;
    }
};

template <>
struct ResourceKind<const Engine::DataNode>
{
    static constexpr std::string_view Extension = ".json";
    static constexpr bool IsDataAsset = true;

    static const Engine::DataNode* Load(std::string_view path)
    {
        return Engine::Assets::Exists(path, Extension) ? &Engine::Assets::LoadData(path) : nullptr;
    }
};

template <>
struct ResourceKind<Engine::Sprite>
{
    static constexpr std::string_view Extension = ".svg";
    static constexpr bool IsDataAsset = false;

    static Engine::Sprite* Load(std::string_view path);
};

template <>
struct ResourceKind<Engine::Material>
{
    static constexpr std::string_view Extension = ".json";
    static constexpr bool IsDataAsset = false;

    static Engine::Material* Load(std::string_view path);
};

/// The text of a table.
template <>
struct ResourceKind<const std::string>
{
    static constexpr std::string_view Extension = ".csv";
    static constexpr bool IsDataAsset = false;

    static const std::string* Load(std::string_view path);
};

/// Stored assets by resource path. Each lives for the whole run. A missing one gives null; one that is malformed, or
/// is asked for as another kind of JSON file than it is, throws Engine::AssetError.
namespace ResourceUtil
{

void LogMissing(std::string_view path, bool asWarning);
void LogRefusedDataAsset(std::string_view path);

template <typename T = SceneObject>
T* LoadUnsafe(std::string_view path)
{
    return ResourceKind<T>::Load(path);
}

/// Logs what is missing, as a warning with `doNotLogError`.
template <typename T = SceneObject>
T* LoadSafe(std::string_view path, bool doNotLogError = false)
{
    T* stored = LoadUnsafe<T>(path);
    if (!stored)
        LogMissing(path, doNotLogError);
    else if (ResourceKind<T>::IsDataAsset)
        LogRefusedDataAsset(path);
    return ResourceKind<T>::IsDataAsset ? nullptr : stored;
}

template <typename T = SceneObject>
bool Exists(std::string_view path)
{
    return LoadUnsafe<T>(path) != nullptr;
}

/// In the order of their paths.
template <typename T = SceneObject>
std::vector<T*> LoadResourcesAtPath(std::string_view path)
{
    std::vector<T*> all;
    for (const std::string& each : Engine::Assets::List(path, ResourceKind<T>::Extension))
    {
        if (T* stored = LoadUnsafe<T>(each))
            all.push_back(stored);
    }
    return all;
}

// These log what is missing.
SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr, Keep keep = Keep::Local);
SceneObject* InstantiateSceneObject(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent = nullptr);

/// The copy must hold a T.
template <typename T>
T* Instantiate(std::string_view path, Transform* parent = nullptr, Keep keep = Keep::Local)
{
    SceneObject* copy = Instantiate(path, parent, keep);
    return copy ? &copy->RequireComponent<T>() : nullptr;
}

} // namespace ResourceUtil
} // namespace App
