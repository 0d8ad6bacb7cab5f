/*
 * Builds an environment and dresses it as a room of the first matching episode, using the game's
 * own dressing code and a seeded random stream.
 */
#include "gallery/DressedArena.h"

#include "campaign/arena/ArenaResources.h"
#include "campaign/arena/RoomDressing.h"
#include "content/stages/ConfigCampaign.h"
#include "core/random/EngineRandom.h"
#include "engine/math/Random.h"
#include "gameplay/layer/Binder.h"

namespace Gallery
{
namespace
{

using namespace GameLogic;

const EpisodeTemplate& EpisodeSetIn(std::string_view path)
{
    // Episodes are numbered from 1 and the first missing number ends the search.
    for (int number = 1; const EpisodeTemplate* episode = Config::ConfigCampaign::GetEpisodeTemplate(number); ++number)
    {
        if (path.ends_with(EnumName(episode->EnvironmentType)))
            return *episode;
    }
    throw Engine::AssetError(fmt::format("{}: no episode is set there", path));
}

} // namespace

SceneObject& BuildDressedArena(std::string_view path, unsigned seed)
{
    const EpisodeTemplate& episode = EpisodeSetIn(path);
    Binder::RoomLayoutResources.Emplace();
    Environment& environment = Binder::EnvironmentResources.Emplace().InstantiateEnvironment(episode.EnvironmentType);

    Engine::Random() = Engine::RandomStream(seed);
    App::EngineRandom random;
    RoomInstance room;
    room.Portals = {Direction::South, Direction::North};
    // The last block is taken for the exit, so this counts on DressRoom ending with a block that
    // has a portal.
    DressRoom(environment, episode, room, random).Blocks.back()->GetPortal()->Open();
    return environment.Owner();
}

} // namespace Gallery
