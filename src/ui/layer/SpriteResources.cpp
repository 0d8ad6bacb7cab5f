/*
 * Keeps the loaded atlases by id and finds a sprite in two steps, first the atlas, then the name
 * in it. A lookup never loads an atlas.
 */
#include "ui/layer/SpriteResources.h"

namespace View
{

SpriteResources::SpriteResources()
{
    LoadAtlas(App::SpriteAtlasId::Menu);
    LoadAtlas(App::SpriteAtlasId::Gameplay);
    LoadAtlas(App::SpriteAtlasId::Items);
}

std::shared_ptr<Engine::Sprite> SpriteResources::GetSprite(std::string_view atlasId, std::string_view spriteId) const
{
    const auto atlas = m_loadedAtlases.find(atlasId);
    return atlas == m_loadedAtlases.end() ? nullptr : atlas->second.Find(spriteId);
}

void SpriteResources::LoadAtlas(std::string_view atlasId)
{
    // Builds the atlas only when the id is new, so a repeated call loads nothing. If the atlas
    // throws, no entry is left behind.
    m_loadedAtlases.try_emplace(std::string(atlasId), atlasId);
}

void SpriteResources::ReleaseAtlas(std::string_view atlasId)
{
    const auto atlas = m_loadedAtlases.find(atlasId);
    if (atlas == m_loadedAtlases.end())
        return;
    // Others may still share these sprites, so erasing the atlas alone need not free the textures.
    for (const std::shared_ptr<Engine::Sprite>& sprite : atlas->second.Sprites())
        sprite->ReleaseTextures();
    m_loadedAtlases.erase(atlas);
}

} // namespace View
