/*
 * Loads sprites, materials and table texts by path, and places copies of stored templates in the
 * scene. The loaders test for the file first, so a missing one gives null instead of reaching the
 * actual load. They log nothing themselves; the instantiating functions do, and then return null.
 */
#include "core/extensions/ResourceUtil.h"

#include "core/layers/Binder.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Sprite.h"

#include <fmt/format.h>

namespace App
{

using Engine::Assets;

// The result is a plain pointer that owns nothing, so the sprite must be kept alive elsewhere.
Engine::Sprite* ResourceKind<Engine::Sprite>::Load(std::string_view path)
{
    return Assets::Exists(path, Extension) ? Engine::Sprite::Load(path).get() : nullptr;
}

Engine::Material* ResourceKind<Engine::Material>::Load(std::string_view path)
{
    return Assets::Exists(path, Extension) ? Engine::Material::Load(path).get() : nullptr;
}

const std::string* ResourceKind<const std::string>::Load(std::string_view path)
{
    // Passed to the shared store as the way to produce the text, and only once the file is known
    // to exist.
    const auto read = [&] { return std::make_shared<std::string>(Assets::ReadText(path, Extension)); };
    return Assets::Exists(path, Extension) ? Assets::Shared<std::string>(path, read).get() : nullptr;
}

namespace ResourceUtil
{

void LogMissing(std::string_view path, bool asWarning)
{
    const std::string message = fmt::format("Cannot load resource at path: '{}'.", path);
    if (asWarning)
        Binder::Log->Warning(message);
    else
        Binder::Log->Error(message);
}

// For an asset that does exist but that LoadSafe will not hand out.
void LogRefusedDataAsset(std::string_view path)
{
    Binder::Log->Error(fmt::format(
        "Cannot load the data asset at path '{}' while the game runs; use ResourceUtil.Instantiate.", path));
}

SceneObject* Instantiate(std::string_view path, Transform* parent, Keep keep)
{
    // LoadUnsafe does not log, so a missing template is reported once, by the message below. The
    // stored template stays untouched, as only its copy is returned.
    if (const SceneObject* stored = LoadUnsafe(path))
        return &Engine::Instantiate(*stored, parent, keep);
    Binder::Log->Error(fmt::format("Cannot instantiate resource at path: '{}'.", path));
    return nullptr;
}

SceneObject* InstantiateSceneObject(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent)
{
    if (const SceneObject* stored = LoadUnsafe(path))
        return &Engine::Instantiate(*stored, position, rotation, parent);
    Binder::Log->Error(fmt::format("Cannot instantiate scene object at path: '{}'.", path));
    return nullptr;
}

} // namespace ResourceUtil
} // namespace App
