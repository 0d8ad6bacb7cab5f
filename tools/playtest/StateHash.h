#pragma once

#include "gameplay/room/ActiveGameplay.h"

namespace Playtest
{

/// A running hash of the whole simulation: two runs that ever differ by one bit end with different values.
class StateHash
{
public:
    void Add(const GameLogic::ActiveGameplay& room);
    std::uint64_t Value() const { return m_value; }

private:
    template <typename... Values>
    void Mix(const Values&... values);

    std::uint64_t m_value = 0xcbf29ce484222325;
};

} // namespace Playtest
