#pragma once

#include "gallery/Options.h"
#include "gallery/Sheet.h"

// What the gallery shows of each kind of asset. All take a resource path and throw AssetError for a faulty asset.
namespace Gallery
{

/// At the game's angle and scale, and in close-up.
Card ModelCard(std::string_view path, const Options& options);
/// Large and from all sides; a character with marks where its table puts the muzzles and the collider.
std::vector<Card> ModelDetailCards(std::string_view path, const Options& options);
/// A strip of frames for each clip, and a picture for each blend shape.
std::vector<Card> ClipCards(std::string_view path, const Options& options);
/// A strip of frames from the game's angle.
Card EffectCard(std::string_view path, const Options& options);
/// The whole of it, and what the game camera shows at each of the spots.
std::vector<Card> ArenaCards(std::string_view path, const Options& options);

/// Large, and at 40 pixels.
Card SpriteCard(std::string_view path);
Card ScreenCard(std::string_view path, const Options& options);

} // namespace Gallery
