#pragma once

#include "engine/render/resources/Texture.h"

#include <filesystem>
#include <string>

namespace Gallery
{

/// Pictures side by side under one caption.
struct Card
{
    struct Picture
    {
        std::shared_ptr<const Engine::Texture> Image;
        /// As it is shown, in pixels.
        Engine::Vector2Int Size;
        /// Written into its corner.
        std::string Note;
    };

    std::string Caption;
    std::vector<Picture> Pictures;
};

/// Lays the cards out in rows and writes them as `stem`.png, or as `stem`-1.png and so on when they take several
/// pages. Prints the name of each file; throws std::runtime_error when one cannot be written.
void WriteSheets(std::span<const Card> cards, const std::filesystem::path& stem);

} // namespace Gallery
