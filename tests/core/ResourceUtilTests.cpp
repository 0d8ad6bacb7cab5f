/*
 * Loads resources by path, first from the shipped assets and then from a temporary folder that
 * each test fills itself. Failed loads are expected to throw, and a missing table must be logged
 * too.
 */
#include "core/csv/CsvCells.h"
#include "core/extensions/ResourceUtil.h"
#include "core/layers/Binder.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Sprite.h"
#include "support/AppServicesTest.h"

namespace App::ResourceUtil
{
namespace
{

using ShippedResources = AppServicesTest;

TEST_F(ShippedResources, SpritesAndMaterialsAreTheRunsOwnOrNull)
{
    EXPECT_EQ(LoadSafe<Engine::Sprite>("Sprites/Splash/Logo"), Engine::Sprite::Load("Sprites/Splash/Logo").get());
    EXPECT_EQ(LoadSafe<Engine::Material>("Materials/Lit"), Engine::Material::Load("Materials/Lit").get());
    // The path names a real asset of another type, which does not count as existing.
    EXPECT_FALSE(Exists<Engine::Sprite>("Materials/Lit"));
    EXPECT_FALSE(Exists<Engine::Material>("Sprites/Splash/Logo"));
}

/// The asset folder starts empty.
class Resources : protected WithTemporaryFolder, public EngineTest
{
protected:
    // The folder is the first base class, so it already exists when the engine is given its path.
    // The log is set up by hand here and taken down again before the engine goes.
    Resources() : EngineTest({.AssetFolder = m_folder.Path()}) { Binder::Log.Emplace(LogChannel::App); }
    ~Resources() override { Binder::Log.Reset(); }
};

TEST_F(Resources, ATableIsReadByItsPathAndAMissingOneIsLogged)
{
    m_folder.Write("Tables/Loot.csv", "a,b\nc");
    // The column comes first, so this is the second row of the first column.
    EXPECT_EQ(CsvCells::ReadCsvFile("Tables/Loot")[0][1], "c");

    EXPECT_THROW(CsvCells::ReadCsvFile("Tables/None"), Engine::AssetError);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"App | Error | Cannot load resource at path: 'Tables/None'."});
}

TEST_F(Resources, AMalformedTemplateFailsEveryTimeItIsAskedFor)
{
    m_folder.Write("Crate.json", R"({"NoSuchComponent": {}})");
    EXPECT_THROW(LoadUnsafe("Crate"), Engine::AssetError);
    // The second attempt must fail like the first, so a failed load may leave nothing behind that
    // a later call would accept.
    EXPECT_THROW(LoadUnsafe("Crate"), Engine::AssetError);
}

} // namespace
} // namespace App::ResourceUtil
