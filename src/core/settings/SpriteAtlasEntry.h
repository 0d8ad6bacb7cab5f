#pragma once

#include <string_view>

namespace App
{

namespace SpriteAtlasId
{
inline constexpr std::string_view Gameplay = "Gameplay";
inline constexpr std::string_view Items = "Items";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Splash = "Splash";
} // namespace SpriteAtlasId

/// How a table names an icon: assets/Sprites/<AtlasId>/<SpriteId>.svg.
struct SpriteAtlasEntry
{
    std::string_view AtlasId;
    std::string_view SpriteId;

    bool operator==(const SpriteAtlasEntry&) const = default;
};

} // namespace App
