#include "campaign/profile/PlayerMigrations.h"

#include "campaign/profile/Player.h"
#include "campaign/tutorials/CmdCompleteTutorial.h"
#include "core/settings/ConfigVersioning.h"
#include "gameplay/layer/Binder.h"

namespace GameLogic::PlayerMigrations
{

namespace Versioning = Config::ConfigVersioning;

namespace
{

/// The first numbered version kept the format as it was.
void MigrateTo_1_0_0(Player&) {}

/// The tutorials came with this version, and whoever played before has no need of them. They are listed here, not
/// taken from the table, so that tutorials added later are still shown.
void MigrateTo_1_0_1(Player& player)
{
    for (const char* id : {"T001", "T002", "T003", "T004", "T005", "T006", "T007", "T020A", "T020B", "T020C"})
        CmdCompleteTutorial::TryMarkTutorialCompleted(player, id, false);
    player.Tutorials.CharacterMenuUnlocked = true;
    player.Tutorials.ItemUpgradingUnlocked = true;
    player.Metadata.ItemLevelUpCount = 1;
}

std::string GetStoredVersion(const PlayerMetadata& metadata)
{
    if (metadata.GameVersion && Versioning::TryParse(*metadata.GameVersion))
        return *metadata.GameVersion;
    if (metadata.GameVersion)
        Binder::Log->Warning(fmt::format("Ignoring the profile's malformed version '{:.40}'.", *metadata.GameVersion));
    return "0_0_0";
}

} // namespace

std::span<const PlayerMigration> Migrations()
{
    static constexpr PlayerMigration migrations[]{{"1_0_0", MigrateTo_1_0_0}, {"1_0_1", MigrateTo_1_0_1}};
    return migrations;
}

void TryMigrate(Player& player)
{
    const std::string version = GetStoredVersion(player.Metadata);
    for (const auto& [targetVersion, migrate] : Migrations())
    {
        if (Versioning::IsEarlier(version, targetVersion))
            migrate(player);
    }
    player.Metadata.GameVersion = Versioning::CurrentSemanticVersion();
}

} // namespace GameLogic::PlayerMigrations
