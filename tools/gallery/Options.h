#pragma once

#include "content/visuals/MoodType.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace Gallery
{

/// A template that is put into an arena for its picture.
struct Extra
{
    std::string Path;
    Engine::Vector2 Spot;
};

struct Options
{
    /// Without one, whatever has "Canyon" in its path is shown in the canyon and the rest in the cave.
    std::optional<GameLogic::MoodType> Mood;
    /// Of screens and of views of an arena.
    Engine::Vector2Int Size{1280, 720};
    /// Where on an arena's floor the game camera looks.
    std::vector<Engine::Vector2> Spots;
    float CameraYaw = 0.0f;
    /// With one, an arena gets the blocks, portals and decals of a room.
    std::optional<unsigned> DressingSeed;
    std::vector<Extra> Extras;
    /// How long the strip of an effect runs; until it has ended otherwise.
    std::optional<float> Seconds;
};

} // namespace Gallery
