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

#include <fmt/format.h>

namespace View
{
namespace
{

using InterfaceArt = EngineTest;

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
    std::erase(named, App::SpriteAtlasEntry{});
    return named;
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

TEST_F(InterfaceArt, EverySpriteThatATableNamesIsDrawn)
{
    const std::vector<App::SpriteAtlasEntry> named = SpritesNamedByTables();
    ASSERT_FALSE(named.empty());
    for (const auto& [atlas, id] : named)
    {
        const auto sprite = Engine::Sprite::Load(fmt::format("Sprites/{}/{}", atlas, id));
        EXPECT_GT(OpaqueShare(sprite->TextureAt(40.0f / sprite->Size().x)), 0.2f) << id;
    }
}

TEST_F(InterfaceArt, TheKitLoadsAndNoneOfItsTextCanGetTooSmallToRead)
{
    const std::vector<std::string> kit = Engine::Assets::List("Prefabs/Ui/Kit", ".json");
    ASSERT_FALSE(kit.empty());
    for (const std::string& path : kit)
    {
        const Engine::SceneObject& piece = Engine::LoadTemplate(path);
        for (const Engine::Text* text : piece.GetComponentsInChildren<Engine::Text>(Engine::Inactive::Include))
        {
            const Engine::TextFormat& format = text->Format();
            EXPECT_GE(format.BestFit > 0.0f ? format.BestFit : format.Size, 36.0f) << text->Owner().Path();
        }
    }
}

} // namespace
} // namespace View
