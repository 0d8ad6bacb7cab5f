#include "campaign/profile/PlayerLoader.h"

#include "campaign/profile/CmdInitializePlayer.h"
#include "campaign/profile/PlayerMigrations.h"
#include "core/layers/Binder.h"
#include "core/settings/ConfigApp.h"
#include "core/settings/ConfigVersioning.h"
#include "core/storage/IOUtil.h"
#include "engine/runtime/Log.h"
#include "gameplay/layer/Binder.h"

#include <set>

namespace GameLogic::PlayerLoader
{

using Config::ConfigApp;

namespace
{

/// The slots whose file was not loaded and is still in its place. Whatever went wrong may pass, so that file may yet
/// be the player's only copy of their progress.
struct UnreadSlots final : Engine::System
{
    std::set<int> Slots;
};

/// False while the slot holds a file that must not be written over.
bool TryClearSlot(int slot)
{
    std::set<int>& unread = Engine::GetSystem<UnreadSlots>().Slots;
    if (!unread.contains(slot))
        return true;
    const std::string file = ConfigApp::LocalPlayerProfileFile(slot);
    if (App::IOUtil::FileExistsInPersistentStorage(file) && !App::IOUtil::SetFileAsideInPersistentStorage(file))
        return false;
    unread.erase(slot);
    return true;
}

std::optional<Player> LoadOrSetAside(int slot)
{
    std::set<int>& unread = Engine::GetSystem<UnreadSlots>().Slots;
    std::optional<Player> player = Load(slot);
    if (player)
    {
        unread.erase(slot);
    }
    else
    {
        unread.insert(slot);
        TryClearSlot(slot);
    }
    return player;
}

Player MakeReady(Player player, bool isNew)
{
    const Config::StaticConfiguration& config = *App::Binder::StaticConfig;
    PlayerMigrations::TryMigrate(player);
    CmdInitializePlayer::Execute(player, isNew, config);
    player.Inject(config);
    return player;
}

} // namespace

void Save(const Player& player, int slot)
{
    const bool saved =
        TryClearSlot(slot) &&
        App::IOUtil::SaveToPersistentStorage(App::JsonUtils::Serialize(player), ConfigApp::LocalPlayerProfileFile(slot),
                                             ConfigApp::PersistentStorageEncryptionEnabled, true);
    if (!saved)
        Engine::Log::Error("Failed to save player into persistent storage.");
}

std::optional<Player> Load(int slot)
{
    const std::string file = ConfigApp::LocalPlayerProfileFile(slot);
    if (!App::IOUtil::FileExistsInPersistentStorage(file))
        return std::nullopt;
    try
    {
        const auto text =
            App::IOUtil::LoadStringFromPersistentStorage(file, ConfigApp::PersistentStorageEncryptionEnabled);
        if (!text)
            throw std::runtime_error(file + " cannot be read or deciphered.");
        return App::JsonUtils::Deserialize<Player>(*text);
    }
    catch (const std::exception& failure)
    {
        Binder::Log->Error(
            fmt::format("Error in player data loading:\n\nexception={}\n\nprimaryJson=", failure.what()));
        return std::nullopt;
    }
}

Player LoadOrCreateNew(int slot, bool forceNew)
{
    if (std::optional<Player> stored = forceNew ? std::nullopt : LoadOrSetAside(slot))
        return MakeReady(std::move(*stored), false);
    return MakeReady(
        {.Id = App::Guid::NewGuid(), .Metadata = {.GameVersion = Config::ConfigVersioning::CurrentSemanticVersion()}},
        true);
}

} // namespace GameLogic::PlayerLoader
