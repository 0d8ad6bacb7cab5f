#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace GameLogic
{

/// The profile's own bookkeeping.
struct PlayerMetadata
{
    /// The version that last migrated the profile, as "1_0_1"; absent in the oldest profiles.
    std::optional<std::string> GameVersion;
    /// The last uid handed out.
    int UidCounter = 0;
    /// Seconds that the time cheat has added to the clock.
    std::int64_t CheatLocalTimeOffset = 0;
    int ItemLevelUpCount = 0;

    void Members(auto&& member)
    {
        member("GameVersion", GameVersion);
        member("UidCounter", UidCounter);
        member("CheatLocalTimeOffset", CheatLocalTimeOffset);
        member("ItemLevelUpCount", ItemLevelUpCount);
    }
};

} // namespace GameLogic
