/*
 * Saves textures to storage and loads them again. A texture is kept as two files, the raw pixels
 * under its name and a .meta side file with size, format and mipmap flag, and loading needs both
 * to agree.
 */
#include "core/storage/IOUtil.h"
#include "support/AppServicesTest.h"

namespace App::IOUtil
{
namespace
{

using Engine::Texture;
using RawTexture = AppServicesTest;

TEST_F(RawTexture, ComesBackWholeAndIsNotHalfReplacedWithoutOverwrite)
{
    Texture texture({3, 2}, Engine::TextureFormat::Rgba32, true);
    texture.SetPixel(2, 1, {1, 2, 3, 4});
    ASSERT_TRUE(SaveRawTextureToPersistentStorage(texture, "shot", false));
    // The refused save must leave both files alone; a new side file beside the old pixels would
    // make the pair unreadable.
    EXPECT_FALSE(SaveRawTextureToPersistentStorage(Texture({8, 8}), "shot", false));

    EXPECT_EQ(LoadStringFromPersistentStorage("shot.meta", true),
              R"({"Width":3,"Height":2,"TextureFormat":4,"Mipmap":true})");
    const std::shared_ptr<Texture> loaded = LoadRawTextureFromPersistentStorage("shot", true);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(std::ranges::equal(loaded->RawData(), texture.RawData()));
}

TEST_F(RawTexture, ABrokenPairGivesNothingAndAMalformedSideFileThrows)
{
    EXPECT_FALSE(LoadRawTextureFromPersistentStorage("shot", true));

    ASSERT_TRUE(SaveRawTextureToPersistentStorage(Texture({2, 2}), "shot", true));
    // The side file still describes a 2 by 2 texture, so the pixel data no longer has the right
    // length and loading gives null.
    SaveToPersistentStorage("too short", "shot", true, true);
    EXPECT_FALSE(LoadRawTextureFromPersistentStorage("shot", true));

    SaveToPersistentStorage("{", "shot.meta", true, true);
    EXPECT_THROW(LoadRawTextureFromPersistentStorage("shot", true), JsonError);
}

} // namespace
} // namespace App::IOUtil
