/*
 * Dresses cave rooms from the first episode's template and inspects the scene objects that result.
 * The fixture supplies an environment and passes it to DressRoom with the wanted portals and the
 * engine's random source. The tests then read block order, layers, portal state and decal
 * positions, and check that a bad direction or an unknown piece name throws an asset error.
 */
#include "campaign/arena/ArenaResources.h"
#include "campaign/arena/RoomDressing.h"
#include "content/stages/ConfigCampaign.h"
#include "core/settings/Layers.h"
#include "support/ProfileTest.h"

#include <gmock/gmock.h>

namespace GameLogic
{
namespace
{

class RoomDressingTest : public ProfileTest
{
protected:
    static Environment& Cave() { return Binder::EnvironmentResources->InstantiateEnvironment(EnvironmentType::Cave); }

    static Arena Dress(Environment& environment, std::vector<Direction> portals = {})
    {
        return DressRoom(environment, *Config::ConfigCampaign::GetEpisodeTemplate(1), {.Portals = std::move(portals)},
                         *App::Binder::EngineRandom);
    }
};

TEST_F(RoomDressingTest, PortalsComeLastAndClosedAndOnlyTheFirstIsTheEntrance)
{
    // The order of this list matters: the first direction becomes the entrance and the second the
    // exit. West puts the entrance at negative x, and North puts the exit at positive z.
    const Arena arena = Dress(Cave(), {Direction::West, Direction::North});
    for (const EnvBlock* block : arena.Blocks)
        EXPECT_EQ(block->Owner().Layer(), App::Layers::Get().Obstacle) << block->Owner().Name();

    // With two portals at the end of the block list, the second to last is the entrance and the
    // last is the exit.
    const EnvBlock& entrance = *arena.Blocks.end()[-2];
    const EnvBlock& exit = *arena.Blocks.back();
    EXPECT_EQ(arena.Entrance, &entrance);
    EXPECT_TRUE(entrance.GetPortal()->IsEntrance);
    EXPECT_FALSE(exit.GetPortal()->IsEntrance || exit.GetPortal()->IsOpen());
    EXPECT_LT(entrance.GetTransform().Position().x, -10.0f);
    EXPECT_GT(exit.GetTransform().Position().z, 10.0f);

    EXPECT_EQ(Dress(Cave()).Entrance, nullptr);
    EXPECT_THROW(Dress(Cave(), {Direction::UNSPECIFIED}), Engine::AssetError);
}

TEST_F(RoomDressingTest, DecalsKeepApartAndOutOfForbiddenGround)
{
    Environment& cave = Cave();
    // A box centred at x = 50 and 100 wide covers x from 0 to 100, so decals may lie only at
    // negative x. It has to be registered before the room is dressed, because decals are placed
    // during that call.
    const SceneObject& eastHalf =
        Engine::Instantiate(Engine::ParseTemplate(R"({"BoxCollider": {"Center": [50, 0, 0], "Size": [100, 2, 100]}})"));
    cave.PreventDecalSpawning.push_back(eastHalf.GetComponent<Engine::BoxCollider>());
    Dress(cave);

    const std::vector<Decal*> decals = cave.Owner().GetComponentsInChildren<Decal>();
    // A minimum number of decals keeps the loops below from passing on an empty or nearly empty
    // room.
    EXPECT_GT(decals.size(), 10u);
    for (std::size_t i = 0; i < decals.size(); ++i)
    {
        const Vector3 place = decals[i]->GetTransform().Position();
        EXPECT_TRUE(decals[i]->Owner().Name().starts_with("Decal_Tiles_"));
        // The right edge is tested, centre plus half the width, so a decal may not even overlap
        // the forbidden half.
        EXPECT_LT(decals[i]->Bounds().Center().x + decals[i]->Bounds().Extents().x, 0.0f);
        // Comparing with earlier decals alone covers each pair once. The limit sits just under 1.5
        // to leave room for float rounding.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(Distance(place, decals[j]->GetTransform().Position()), 1.499f);
    }
}

TEST_F(RoomDressingTest, AnUnknownPieceIsAnErrorThatNamesIt)
{
    // Works on a copy, so the misspelt layout does not leak into the shared campaign table that
    // other tests read.
    EpisodeTemplate episode = *Config::ConfigCampaign::GetEpisodeTemplate(1);
    episode.LayoutPool = {"Misspelt"};
    const std::function<void()> requests[]{
        [&] { DressRoom(Cave(), episode, {}, *App::Binder::EngineRandom); },
        [] { Binder::EnvironmentResources->InstantiateEnvironment("Misspelt"); },
        [] { Binder::EnvironmentResources->InstantiateEnvBlock("Misspelt"); },
        [] { Binder::EnvironmentResources->InstantiateDecal("Misspelt"); },
    };
    for (const auto& request : requests)
        EXPECT_THAT(request, testing::ThrowsMessage<Engine::AssetError>(testing::HasSubstr("Misspelt")));
}

} // namespace
} // namespace GameLogic
