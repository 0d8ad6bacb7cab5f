#pragma once

#include <cstdint>
#include <functional>

namespace App
{

/// The game's wall clock. It trusts the device.
class GameTime
{
public:
    /// `cheatOffset` gives the seconds that the time cheat has added; only development builds ask for them.
    explicit GameTime(std::function<std::int64_t()> cheatOffset = {}) : m_cheatOffset(std::move(cheatOffset)) {}

    /// Whole seconds since 1970-01-01 UTC.
    std::int64_t ServerSynchronizedTime() const;

private:
    std::function<std::int64_t()> m_cheatOffset;
};

} // namespace App
