#pragma once

#include <span>
#include <string_view>

namespace GameLogic
{
struct Player;
}

/// Brings profiles from earlier versions of the game up to date.
namespace GameLogic::PlayerMigrations
{

struct PlayerMigration
{
    /// It runs on profiles from before this version.
    std::string_view TargetVersion;
    void (*Migration)(Player&);
};

/// Oldest first.
std::span<const PlayerMigration> Migrations();

/// Runs the migrations that are due and stamps the current version. A version that cannot be read counts as none.
void TryMigrate(Player& player);

} // namespace GameLogic::PlayerMigrations
