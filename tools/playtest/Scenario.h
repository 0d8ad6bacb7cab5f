#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Playtest
{

struct Options
{
    std::uint64_t Seed = 1;
    /// Never the player's: a temporary one unless it was named.
    std::filesystem::path DataFolder;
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

} // namespace Playtest
