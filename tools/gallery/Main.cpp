/*
 * Turns the command line into gallery options and draws the requested templates and sprites
 * without a display. Small text parsers fill the options and refuse bad input with a
 * CLI::ValidationError, so nothing is drawn until every argument has been accepted. The engine is
 * then started on a headless host, the paths are shown in turn, and failures together with logged
 * errors decide the exit code.
 */
#include "engine/assets/EnumNames.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "gallery/Curator.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace
{

using namespace Engine;

constexpr int LargestSide = 4096;

/// Two numbers with that letter between them.
template <typename Pair>
Pair ParsePair(const std::string& text, char separator)
{
    // Reading the second number has to run into the end of the text, so "1280x720" passes, while
    // "1280x720p" and even a trailing space are refused.
    std::istringstream stream(text);
    Pair pair;
    char between = 0;
    if (!(stream >> pair.x >> between >> pair.y) || between != separator || !stream.eof())
        throw CLI::ValidationError(fmt::format("\"{}\" is not two numbers joined by '{}'", text, separator));
    return pair;
}

Vector2Int ParseSize(const std::string& text)
{
    const auto size = ParsePair<Vector2Int>(text, 'x');
    // Clamping changes a size only if a side is out of range: 5000x720 would become 4096x720,
    // differs and is refused.
    if (size != glm::clamp(size, 1, LargestSide))
        throw CLI::ValidationError(fmt::format("a side is 1 to {} pixels long", LargestSide));
    return size;
}

Gallery::Extra ParseExtra(const std::string& text)
{
    const std::size_t at = text.find('@');
    // Without an '@' the position is npos, so the whole text is the path and the spot is the
    // origin; "Rock@3,-2" gives "Rock" at x 3 and z -2.
    return {text.substr(0, at), at == std::string::npos ? Vector2() : ParsePair<Vector2>(text.substr(at + 1), ',')};
}

GameLogic::MoodType ParseMood(const std::string& name)
{
    if (const auto mood = ParseEnum<GameLogic::MoodType>(name))
        return *mood;
    throw CLI::ValidationError(fmt::format("there is no mood \"{}\"", name));
}

void AddViewOptions(CLI::App& app, Gallery::Options& options)
{
    // The handlers run later, during parsing, and write to the caller's options, which must still
    // exist then. A repeated mood or size overwrites the earlier one, while spots and extras add
    // up.
    const auto add = [&](const char* name, const char* form, const char* help, std::function<void(std::string)> take)
    { app.add_option(name)->description(help)->type_name(form)->take_all()->each(take); };

    add("--mood", "NAME", "Cave01, Cave02, Cave03 or Canyon01", [&](auto text) { options.Mood = ParseMood(text); });
    add("--size", "WxH", "Of screens and arena views", [&](auto text) { options.Size = ParseSize(text); });
    add("--at", "X,Z", "A spot to view an arena from; may be repeated",
        [&](auto text) { options.Spots.push_back(ParsePair<Vector2>(text, ',')); });
    add("--place", "PATH@X,Z", "A template to put into the arena; may be repeated",
        [&](auto text) { options.Extras.push_back(ParseExtra(text)); });
    app.add_option("--yaw", options.CameraYaw, "Degrees by which the camera is turned in an arena");
    app.add_option("--dress", options.DressingSeed, "Dresses an arena as the game would, from this seed");
    app.add_option("--seconds", options.Seconds, "How long the strip of an effect runs")->check(CLI::Range(0.0, 60.0));
}

int Run(const std::filesystem::path& outputFolder, const std::vector<std::string>& paths,
        const Gallery::Options& options, const std::filesystem::path& assetFolder)
{
    // Declared in this order so that the runtime is destroyed before the host it was given, and
    // the curator before both.
    HeadlessHost host;
    host.Size = options.Size;
    const Runtime runtime(host, {.DataFolder = {}, .AssetFolder = assetFolder});
    Gallery::Curator curator(outputFolder, options);
    for (const std::string& path : paths)
        curator.Show(path);
    return curator.FailureCount() + GetSystem<Log>().ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    std::string outputFolder;
    std::string assetFolder;
    std::vector<std::string> paths{"Prefabs", "Sprites"};
    Gallery::Options options;

    CLI::App app("Draws stored templates and sprites to labelled PNG sheets. It needs no display.");
    app.add_option("--out", outputFolder, "The folder for the sheets")->required();
    app.add_option("--assets", assetFolder, "Another asset folder than the game's")->check(CLI::ExistingDirectory);
    app.add_option("paths", paths, "Templates, sprites or folders under assets/; all of them otherwise");
    AddViewOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    // Done after parsing, so that the origin is a default and not one more view beside the spots
    // that were asked for.
    if (options.Spots.empty())
        options.Spots.emplace_back();

    try
    {
        return Run(outputFolder, paths, options, assetFolder);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
