#pragma once

#include "campaign/profile/Player.h"

#include <optional>

/// The way from the profile's file to a ready Player, and back.
namespace GameLogic::PlayerLoader
{

/// The only slot that the game uses.
inline constexpr int MainSlot = 0;

/// A failure is logged, and leaves the file as it was.
void Save(const Player& player, int slot);

/// The profile exactly as stored: not migrated, repaired or injected. Nothing when there is no file, or when it cannot
/// be read, which is logged.
std::optional<Player> Load(int slot);

/// Always gives a profile that is ready to play; a new one is not written until the next save.
/// A file that cannot be read is renamed to "<name>.bad". For as long as that fails, the slot is not saved to.
Player LoadOrCreateNew(int slot, bool forceNew);

} // namespace GameLogic::PlayerLoader
