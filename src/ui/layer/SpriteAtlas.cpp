/*
 * Loads a folder's sprites in the constructor and indexes them by name, so that Find() is a plain
 * lookup that loads nothing.
 */
#include "ui/layer/SpriteAtlas.h"

#include <fmt/format.h>

namespace View
{

SpriteAtlas::SpriteAtlas(std::string_view atlasId)
    : m_sprites(Engine::Sprite::LoadFolder(fmt::format("Sprites/{}", atlasId)))
{
    if (m_sprites.empty())
        throw Engine::AssetError(fmt::format("Sprites/{}: there are no sprites here", atlasId));
    for (const std::shared_ptr<Engine::Sprite>& sprite : m_sprites)
    {
        // The key only views the sprite's name, so that name must stay unchanged while it is in
        // the map. A second sprite of one name is refused by emplace().
        if (!m_byName.emplace(sprite->Name(), sprite).second)
            throw Engine::AssetError(fmt::format("Sprites/{}: two sprites are named \"{}\"", atlasId, sprite->Name()));
    }
}

std::shared_ptr<Engine::Sprite> SpriteAtlas::Find(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

} // namespace View
