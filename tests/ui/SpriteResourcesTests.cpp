/*
 * Follows one sprite through release and reload of its atlas: a failed lookup returns null, while
 * loading an unknown atlas throws.
 */
#include "support/ToolkitTest.h"
#include "ui/layer/SpriteResources.h"

namespace View
{
namespace
{

using SpriteResourcesTest = ToolkitTest;

TEST_F(SpriteResourcesTest, SpritesAreFoundOnlyWhileTheirAtlasIsLoaded)
{
    constexpr App::SpriteAtlasEntry Coin{"Gameplay", "resource_coin"};
    SpriteResources sprites;
    EXPECT_NE(sprites.GetSprite(Coin), nullptr);
    EXPECT_EQ(sprites.GetSprite("Gameplay", ""), nullptr);
    EXPECT_EQ(sprites.GetSprite("Splash", "Logo"), nullptr);

    sprites.ReleaseAtlas(Coin.AtlasId);
    // Releasing twice must still leave the atlas loadable by a single load.
    sprites.ReleaseAtlas(Coin.AtlasId);
    EXPECT_EQ(sprites.GetSprite(Coin), nullptr);
    sprites.LoadAtlas(Coin.AtlasId);
    EXPECT_NE(sprites.GetSprite(Coin), nullptr);

    EXPECT_THROW(sprites.LoadAtlas("Nowhere"), Engine::AssetError);
    // The failed load must not leave the name marked as loaded.
    EXPECT_FALSE(sprites.IsAtlasLoaded("Nowhere"));
}

} // namespace
} // namespace View
