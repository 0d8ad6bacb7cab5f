#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Playtest
{

/// How the hero is moved and his skills are used.
enum class Controls
{
    Touch,
    Keys,
};

struct Options
{
    std::uint64_t Seed = 1;
    /// Never the player's: a temporary one unless it was named.
    std::filesystem::path DataFolder;
    /// Nothing is drawn while this is empty.
    std::filesystem::path ShotFolder;
    Engine::Vector2Int WindowSize{1280, 720};
    Playtest::Controls Controls = Controls::Touch;
    int Frames = 20'000;
    bool Veteran = false;
    int Episode = 1;
    bool Immune = false;
    bool StandStill = false;
};

/// The game did something that it must not, or stopped getting anywhere.
class Failure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Each scenario returns its closing line of key=value pairs, or throws.

/// One room from its first wave to its end, without any view.
std::string PlayRoom(const Options& options);

/// A new player's way from the terms through the training and a lost run to his first upgrade, and a second start.
std::string PlayFirstRun(const Options& options);

/// Both episodes won, the rewards spent, a run given up, and the day's energy and videos used up.
std::string PlayCampaign(const Options& options);

/// Random input of every kind, after which the game must still be playable.
std::string PlayMonkey(const Options& options);

/// Times the frames of a crowded fight, drawing included.
std::string PlayFrames(const Options& options);

} // namespace Playtest
