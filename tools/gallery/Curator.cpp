/*
 * Turns a path from the command line into sheets of cards. The path is resolved to templates and
 * sprites, each template is sorted by the components it holds, and its cards are either written at
 * once or gathered in a collection that is written at the end. Work on an asset runs inside
 * Attempt, which turns an AssetError into a message and a count, so the next asset still gets its
 * turn.
 */
#include "gallery/Curator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "gallery/Cards.h"

#include <fmt/format.h>

namespace Gallery
{
namespace
{

using namespace Engine;

/// Whatever has a mesh this wide is a place, and not a thing.
constexpr float ArenaWidth = 30.0f;

/// Takes what a shell completes, too: "assets/Prefabs/Portal.json" is "Prefabs/Portal".
std::string ToResourcePath(std::string_view path)
{
    // An ending that is not there removes nothing. The order allows one of each, and a path
    // without any passes unchanged.
    for (const std::string_view ending : {".json", ".svg", "/"})
        path.remove_suffix(path.ends_with(ending) ? ending.size() : 0);
    constexpr std::string_view Folder = "assets/";
    return std::string(path.substr(path.starts_with(Folder) ? Folder.size() : 0));
}

std::vector<std::string> FilesAt(const std::string& path, std::string_view extension)
{
    // A file of that very name wins over a folder; otherwise the folder's list is taken, and an
    // empty one means that nothing was found.
    return Assets::Exists(path, extension) ? std::vector{path} : Assets::List(path, extension);
}

template <typename Kind>
bool Has(const SceneObject& stored)
{
    return stored.GetComponentInChildren<Kind>(Inactive::Include) != nullptr;
}

bool IsArena(const SceneObject& stored)
{
    const auto isWide = [](const MeshRenderer* mesh) { return mesh->WorldBounds().Size().x >= ArenaWidth; };
    return std::ranges::any_of(stored.GetComponentsInChildren<MeshRenderer>(), isWide);
}

} // namespace

Curator::Curator(std::filesystem::path outputFolder, Options options)
    : m_outputFolder(std::move(outputFolder)), m_options(std::move(options))
{
}

void Curator::Show(std::string_view givenPath)
{
    const std::string path = ToResourcePath(givenPath);
    const std::vector<std::string> templates = FilesAt(path, ".json");
    const std::vector<std::string> sprites = FilesAt(path, ".svg");
    // Thrown inside Attempt so that a wrong path is printed and counted like a faulty asset.
    if (templates.empty() && sprites.empty())
        Attempt([&] { throw AssetError(fmt::format("{}: no template, sprite or folder of them", path)); });

    Collection collection;
    // The names are equal only when the path led to a single file, which is then shown in detail;
    // files out of a folder are not.
    for (const std::string& file : templates)
        Attempt([&] { AddTemplate(file, file == path, collection); });
    for (const std::string& file : sprites)
        Attempt([&] { collection.Sprites.push_back(SpriteCard(file)); });
    Write(collection.Models, path, "");
    Write(collection.Effects, path, "-effects");
    Write(collection.Sprites, path, "");
}

void Curator::AddTemplate(const std::string& path, bool inDetail, Collection& collection)
{
    const SceneObject& stored = LoadTemplate(path);
    // The order of these tests matters: a screen or an arena is finished here and does not reach
    // the cards for clips, effects and models below.
    if (Has<RectTransform>(stored))
        return Write(std::array{ScreenCard(path, m_options)}, path,
                     fmt::format("-{}x{}", m_options.Size.x, m_options.Size.y));
    if (IsArena(stored))
        return Write(ArenaCards(path, m_options), path, "");

    if (Has<ClipPlayer>(stored))
        Write(ClipCards(path, m_options), path, "-clips");
    if (Has<ParticleSystem>(stored))
        collection.Effects.push_back(EffectCard(path, m_options));
    // With no mesh, a particle system is already covered by its effect card, and something without
    // any renderer has nothing to show. Another kind of renderer still gets a model card.
    if (!Has<MeshRenderer>(stored) && (Has<ParticleSystem>(stored) || !Has<Renderer>(stored)))
        return;
    if (inDetail)
        collection.Models = ModelDetailCards(path, m_options);
    else
        collection.Models.push_back(ModelCard(path, m_options));
}

void Curator::Write(std::span<const Card> cards, std::string_view path, std::string_view suffix) const
{
    // The slashes would otherwise make folders: "Prefabs/Portal" with "-clips" becomes
    // "Prefabs_Portal-clips".
    std::string name = fmt::format("{}{}", path, suffix);
    std::ranges::replace(name, '/', '_');
    WriteSheets(cards, m_outputFolder / name);
}

void Curator::Attempt(const std::function<void()>& work)
{
    try
    {
        work();
    }
    catch (const AssetError& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        ++m_failureCount;
    }
}

} // namespace Gallery
