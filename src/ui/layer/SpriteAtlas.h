#pragma once

#include "engine/render/resources/Sprite.h"

#include <unordered_map>

namespace View
{

/// The sprites of one folder under assets/Sprites/, by name.
class SpriteAtlas
{
public:
    /// Throws Engine::AssetError when the folder holds no sprite, or two of one name.
    explicit SpriteAtlas(std::string_view atlasId);

    /// In the order of their paths.
    const std::vector<std::shared_ptr<Engine::Sprite>>& Sprites() const { return m_sprites; }
    /// Null when there is none.
    std::shared_ptr<Engine::Sprite> Find(std::string_view name) const;

private:
    std::vector<std::shared_ptr<Engine::Sprite>> m_sprites;
    /// The sprites own the names.
    std::unordered_map<std::string_view, std::shared_ptr<Engine::Sprite>> m_byName;
};

} // namespace View
