#pragma once

#include "core/containers/OrderedDict.h"

namespace Config
{

/// Keyed rows in the order written. Every table of the game is a constant, so its rows keep their addresses, and is
/// reached through a function that builds it on first use, so tables may refer to each other at any time.
template <typename Key, typename Value>
using Table = App::OrderedDict<Key, Value>;

} // namespace Config
