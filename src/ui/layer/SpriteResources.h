#pragma once

#include "core/settings/SpriteAtlasEntry.h"
#include "ui/layer/SpriteAtlas.h"

#include <map>

namespace View
{

/// Finds the icons that the content tables name. It starts with the atlases Menu, Gameplay and Items.
class SpriteResources
{
public:
    SpriteResources();

    // Null for an unknown name, and for an atlas that is not loaded.
    std::shared_ptr<Engine::Sprite> GetSprite(std::string_view atlasId, std::string_view spriteId) const;
    std::shared_ptr<Engine::Sprite> GetSprite(const App::SpriteAtlasEntry& atlasEntry) const
    {
        return GetSprite(atlasEntry.AtlasId, atlasEntry.SpriteId);
    }

    void LoadAtlas(std::string_view atlasId);
    bool IsAtlasLoaded(std::string_view atlasId) const { return m_loadedAtlases.contains(atlasId); }
    /// Frees its textures too.
    void ReleaseAtlas(std::string_view atlasId);

private:
    std::map<std::string, SpriteAtlas, std::less<>> m_loadedAtlases;
};

} // namespace View
