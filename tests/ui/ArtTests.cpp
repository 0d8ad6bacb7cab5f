/*
 * Checks the drawn artwork of the interface against the content tables and the UI kit on disk.
 * Sprites are rasterised at icon size and judged by two pixel measures, the share that is opaque
 * and the share that differs from another picture. The first catches names that lead to nothing
 * visible, the second catches icons a player could confuse. The remaining tests cover releasing
 * and reloading an atlas and the smallest size that kit text may take.
 */
#include "content/ConfigUi.h"
#include "content/combat/ConfigSkills.h"
#include "content/economy/ConfigResources.h"
#include "content/items/ConfigItems.h"
#include "content/powerups/ConfigPowerups.h"
#include "content/stages/ConfigCampaign.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/resources/Sprite.h"
#include "support/EngineTest.h"
#include "ui/layer/SpriteResources.h"

#include <fmt/format.h>

namespace View
{
namespace
{

using InterfaceArt = EngineTest;

// Gathers the sprite entries of six config tables into one list. Duplicates stay in, which only
// means that a shared sprite is checked more than once.
std::vector<App::SpriteAtlasEntry> SpritesNamedByTables()
{
    using namespace Config;
    std::vector<App::SpriteAtlasEntry> named;
    for (const auto& [type, powerup] : ConfigPowerups::Powerups())
        named.push_back(powerup.Icon);
    for (const auto& [type, skill] : ConfigSkills::SkillTemplates())
        named.push_back(skill.Icon);
    for (const auto& [id, item] : ConfigItems::ItemTemplates())
        named.push_back(item.Icon);
    for (const auto& [type, stat] : ConfigUi::CoreStatVisualConfigs())
        named.push_back(stat.Sprite);
    for (const auto& [type, resource] : ConfigResources::ResourceTypeConfigs())
        named.insert(named.end(), {resource.Icon, resource.Floater});
    for (const auto& episode : ConfigCampaign::EpisodeTemplates())
        named.push_back(episode.Diorama);
    // A row without a sprite holds a default entry. Left in the list, it would be looked up like a
    // real name and stop the test.
    std::erase(named, App::SpriteAtlasEntry{});
    return named;
}

// Scales by width alone, so a sprite 80 wide is asked for at 0.5 and its height follows in
// proportion. The width must not be zero.
const Engine::Texture& AtIconSize(Engine::Sprite& sprite)
{
    return sprite.TextureAt(40.0f / sprite.Size().x);
}

/// The share of the pixels that are far apart in some channel.
float DifferingShare(const Engine::Texture& first, const Engine::Texture& second)
{
    // Only the overlap of the two pictures is compared, so pictures of unequal height can be
    // measured without reading past the smaller one.
    const int width = std::min(first.Width(), second.Width());
    const int height = std::min(first.Height(), second.Height());
    int differing = 0;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const Engine::Color32 a = first.GetPixel(x, y);
            const Engine::Color32 b = second.GetPixel(x, y);
            // The comparison yields 0 or 1, so a pixel counts once however many channels differ.
            // Alpha is among them, so a shape against a clear background counts even where the
            // colours agree.
            differing +=
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 64;
        }
    }
    return static_cast<float>(differing) / static_cast<float>(width * height);
}

/// The SVG loader skips what it does not understand, so a mistake shows as an empty picture.
float OpaqueShare(const Engine::Texture& picture)
{
    int opaque = 0;
    for (int y = 0; y < picture.Height(); ++y)
    {
        for (int x = 0; x < picture.Width(); ++x)
            opaque += picture.GetPixel(x, y).a > 200;
    }
    return static_cast<float>(opaque) / static_cast<float>(picture.Width() * picture.Height());
}

// The share must exceed 0.2, so a picture of 40 by 40 needs more than 320 of its 1600 pixels
// nearly solid.
TEST_F(InterfaceArt, EverySpriteThatATableNamesIsDrawn)
{
    const std::vector<App::SpriteAtlasEntry> named = SpritesNamedByTables();
    ASSERT_FALSE(named.empty());
    const SpriteResources sprites;
    for (const App::SpriteAtlasEntry& entry : named)
    {
        const auto sprite = sprites.GetSprite(entry);
        // Has to be an assertion that ends the test, because the next line dereferences the
        // sprite.
        ASSERT_TRUE(sprite) << entry.SpriteId;
        EXPECT_GT(OpaqueShare(AtIconSize(*sprite)), 0.2f) << entry.SpriteId;
    }
}

TEST_F(InterfaceArt, NoTwoIconsLookAlikeAtFortyPixels)
{
    auto icons = SpriteAtlas(App::SpriteAtlasId::Gameplay).Sprites();
    std::ranges::copy(SpriteAtlas(App::SpriteAtlasId::Items).Sprites(), std::back_inserter(icons));
    for (std::size_t i = 0; i < icons.size(); ++i)
    {
        // Stopping below i compares each pair once and never an icon with itself; four icons give
        // six comparisons.
        for (std::size_t j = 0; j < i; ++j)
        {
            EXPECT_GT(DifferingShare(AtIconSize(*icons[i]), AtIconSize(*icons[j])), 0.3f)
                << icons[i]->Name() << " and " << icons[j]->Name();
        }
    }
}

TEST_F(InterfaceArt, AReleasedAtlasHasNoSpritesUntilItIsLoadedAgain)
{
    using App::SpriteAtlasId::Gameplay;
    SpriteResources sprites;
    EXPECT_FALSE(sprites.GetSprite(Gameplay, ""));

    sprites.ReleaseAtlas(Gameplay);
    // The repeated release must do no harm.
    sprites.ReleaseAtlas(Gameplay);
    EXPECT_FALSE(sprites.IsAtlasLoaded(Gameplay) || sprites.GetSprite(Gameplay, "resource_coin"));

    sprites.LoadAtlas(Gameplay);
    EXPECT_GT(OpaqueShare(AtIconSize(*sprites.GetSprite(Gameplay, "resource_coin"))), 0.2f);
    EXPECT_THROW(sprites.LoadAtlas("Nowhere"), Engine::AssetError);
}

TEST_F(InterfaceArt, TheKitLoadsAndNoneOfItsTextCanGetTooSmallToRead)
{
    const std::vector<std::string> kit = Engine::Assets::List("Prefabs/Ui/Kit", ".json");
    ASSERT_FALSE(kit.empty());
    for (const std::string& path : kit)
    {
        const Engine::SceneObject& piece = Engine::LoadTemplate(path);
        // Inactive pieces are included, since text hidden in the template may be shown later.
        for (const Engine::Text* text : piece.GetComponentsInChildren<Engine::Text>(Engine::Inactive::Include))
        {
            const Engine::TextFormat& format = text->Format();
            // A positive BestFit is taken as the smallest size the text can shrink to, so Size 60
            // with BestFit 30 fails although 60 alone would pass.
            EXPECT_GE(format.BestFit > 0.0f ? format.BestFit : format.Size, 36.0f) << text->Owner().Path();
        }
    }
}

} // namespace
} // namespace View
