/*
 * Turns templates into cards of pictures: models, their clips and blend shapes, effects and whole
 * arenas. All but the arenas start with a Sitting, which poses the subject, measures it and only
 * then lays the floor and places the lamp. Making a card changes the subject, through sampled
 * clips, advanced particles or added marks, so the order of steps within a function matters.
 * Finished pictures hold their own textures and outlive the studio.
 */
#include "engine/animation/BlendShapes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "gallery/Cards.h"
#include "gallery/DressedArena.h"
#include "gallery/Exhibit.h"
#include "gallery/Studio.h"

#include <fmt/format.h>

#include <list>

namespace Gallery
{
namespace
{

using namespace Engine;

constexpr int GameScreenHeight = 720;
constexpr Vector2Int Tile{254, 254};
constexpr Vector2Int LargeTile{512, 512};
constexpr Vector2Int StripTile{192, 192};
constexpr int StripLength = 8;
constexpr float EffectStep = 1.0f / 60.0f;
constexpr float LongestEffect = 2.0f;
/// Looks at a model's face, and a little at its right side.
constexpr float FrontYaw = 212.0f;
/// Most things are seen a few steps from the hero, at the edge of his lamp.
constexpr Vector3 UsualHeroSpot{3.5f, 0.0f, 4.0f};

GameLogic::MoodType MoodFor(std::string_view path, const Options& options)
{
    const bool inCanyon = path.find("Canyon") != std::string_view::npos;
    return options.Mood.value_or(inCanyon ? GameLogic::MoodType::Canyon01 : GameLogic::MoodType::Cave01);
}

Card::Picture Noted(Card::Picture picture, std::string note)
{
    picture.Note = std::move(note);
    return picture;
}

/// One thing on the studio's floor.
struct Sitting
{
    Studio Room;
    Exhibit Subject;
    Bounds Extent;

    Sitting(std::string_view path, const Options& options) : Room(MoodFor(path, options)), Subject(path)
    {
        // Clips are sampled before the bounds are taken, so that these fit the pose in the
        // pictures. Particles get half a second only if the subject has triangles; a pure effect
        // is left for EffectCard to play from its start.
        for (ClipPlayer* player : Subject.Object().GetComponentsInChildren<ClipPlayer>())
            player->Sample();
        if (Subject.TriangleCount() > 0)
            AdvanceParticles(0.5f);
        Extent = Subject.GetBounds();
        Room.LayFloorUnder(Extent);
        Room.PlaceHero(UsualHeroSpot);
    }

    void AdvanceParticles(float seconds) const
    {
        // Nested systems are in this list already; a wider reach than Self would advance them more
        // than once.
        for (ParticleSystem* system : Subject.Object().GetComponentsInChildren<ParticleSystem>())
            system->Simulate(seconds, Reach::Self);
    }

    std::string Caption() const
    {
        const Vector3 size = Extent.Size();
        return fmt::format("{}   {} triangles   {:.1f} x {:.1f} x {:.1f}", Subject.Object().Name(),
                           Subject.TriangleCount(), size.x, size.y, size.z);
    }

    /// Smaller than in the game only where it would not fit.
    Card::Picture InGame(float yaw, Vector2Int size)
    {
        // The wider side on the ground in game pixels, with a tenth to spare. If that is 508 for a
        // tile of 254, the scale is 0.5, the camera is set for a screen 360 pixels high and the
        // note says 50%. A subject without any width divides by zero, which gives infinity and so
        // a scale of 1.
        const float needed =
            std::max(Extent.Size().x, Extent.Size().z) * Studio::PixelsPerUnit(GameScreenHeight) * 1.1f;
        const float scale = std::min(static_cast<float>(size.y) / needed, 1.0f);
        return Noted(Room.FromGameCamera(Extent.Center(), yaw, size, RoundToInt(GameScreenHeight * scale)),
                     scale < 1.0f ? fmt::format("{:.0f}% of game scale", scale * 100.0f) : "game scale");
    }
};

// Adds glowing spheres at the muzzles and a ring of the collider's radius as a child of the
// character, so the points count in its own space. The marks stay on, so this has to come after
// the pictures that should not show them.
void MarkTableValues(SceneObject& character, const GameLogic::CharacterPrefabTemplate& record)
{
    const auto numbers = [](const Vector3& point) { return fmt::format("[{}, {}, {}]", point.x, point.y, point.z); };
    // A secondary point at zero counts as none; both spheres then go to the first point.
    const Vector3 second = record.ProjectileSpawnpointSecondary;
    const std::string marks = fmt::format(
        R"({{"Model": {{"Shapes": {{"Color": "#ff00ff", "Glow": 1, "Group": [
             {{"Sphere": 0.05, "Places": [{}, {}]}}, {{"Ring": [{}, {}, 0.02], "Sides": 24}}]}}}}}})",
        numbers(record.ProjectileSpawnpoint), numbers(IsZero(second) ? record.ProjectileSpawnpoint : second),
        record.ColliderRadius, record.ColliderRadius - 0.02f);
    Instantiate(ParseTemplate(marks, "Marks"), &character.GetTransform());
}

Bounds Grown(const Bounds& bounds, float factor)
{
    return Bounds::FromCenterSize(bounds.Center(), bounds.Size() * factor);
}

Card ClipStrip(Sitting& sitting, ClipPlayer& player, ClipState& clip)
{
    for (ClipState& state : player.Clips())
        state.Enabled = &state == &clip;
    clip.Weight = 1.0f;

    Card card{fmt::format("{}   {}   {} s", sitting.Subject.Object().Name(), clip.Name(), clip.Length()), {}};
    for (int frame = 0; frame < StripLength; ++frame)
    {
        // A repeating clip ends where it starts, so its eighths stop at 0.875 and the first pose
        // is not shown twice; any other is cut into sevenths to reach its last pose at 1.
        clip.SetNormalizedTime(static_cast<float>(frame) / (clip.Repeats() ? StripLength : StripLength - 1));
        player.Sample();
        // Framed by the extent from before the strip, grown by a tenth for moving parts, so that
        // every frame has the same scale.
        const Card::Picture picture = sitting.Room.CloseUp(Grown(sitting.Extent, 1.1f), 22.0f, 240.0f, StripTile);
        card.Pictures.push_back(Noted(picture, fmt::format("{:.2f}", clip.Time)));
    }
    return card;
}

Card BlendShapeStrip(Sitting& sitting, BlendShapes& shapes, int index)
{
    Card card{fmt::format("{}   blend shape {}", shapes.Owner().Name(), index), {}};
    // Zero comes last, so that this shape is off again before the next one is drawn.
    for (const float weight : {100.0f, 0.0f})
    {
        shapes.SetWeight(index, weight);
        card.Pictures.push_back(
            Noted(sitting.Room.CloseUp(sitting.Extent, 5.0f, 180.0f, Tile), fmt::format("{}", weight)));
    }
    return card;
}

struct EffectRun
{
    float Seconds = 0.0f;
    /// How far from its origin any particle gets.
    float Radius = 1.0f;
};

void PlayFromStart(const Exhibit& effect)
{
    effect.Restart();
    for (ParticleSystem* system : effect.Object().GetComponentsInChildren<ParticleSystem>())
        system->Play(Reach::Self);
}

// Plays the effect once without pictures to learn its length and reach, stopping at LongestEffect
// if it has not died out by then. It leaves the effect at its end, so PlayFromStart has to run
// again before anything is drawn.
EffectRun Rehearse(const Sitting& sitting)
{
    PlayFromStart(sitting.Subject);
    const auto systems = sitting.Subject.Object().GetComponentsInChildren<ParticleSystem>();
    EffectRun run;
    while (run.Seconds < LongestEffect && std::ranges::any_of(systems, [](auto* system) { return system->IsAlive(); }))
    {
        sitting.AdvanceParticles(EffectStep);
        run.Seconds += EffectStep;
        for (ParticleSystem* system : systems)
        {
            for (const Particle& particle : system->Particles())
                run.Radius = std::max(run.Radius, Length(particle.Position) + particle.StartSize * 0.5f);
        }
    }
    return run;
}

} // namespace

Card ModelCard(std::string_view path, const Options& options)
{
    Sitting sitting(path, options);
    return {sitting.Caption(),
            {sitting.InGame(FrontYaw, Tile), sitting.Room.CloseUp(sitting.Extent, 30.0f, FrontYaw, Tile)}};
}

std::vector<Card> ModelDetailCards(std::string_view path, const Options& options)
{
    Sitting sitting(path, options);
    const auto closeUp = [&](float pitch, float yaw, std::string note)
    { return Noted(sitting.Room.CloseUp(sitting.Extent, pitch, yaw, LargeTile), std::move(note)); };

    Card views{sitting.Caption(),
               {closeUp(15.0f, FrontYaw, "front"), closeUp(65.0f, 150.0f, "above"), closeUp(25.0f, 35.0f, "back")}};
    Card turning{"In the game", {}};
    for (const float yaw : {180.0f, 235.0f, 300.0f, 0.0f})
        turning.Pictures.push_back(sitting.InGame(yaw, Tile));

    if (sitting.Subject.Character())
        MarkTableValues(sitting.Subject.Object(), *sitting.Subject.Character());
    // Measured again, as the marks may reach beyond the model.
    const Bounds marked = sitting.Subject.GetBounds();
    // At 90 degrees yaw and roll would become the same turn, and Shoot reads the yaw back from the
    // rotation; 89 stays clear of that.
    Card outlines{sitting.Subject.Character() ? "With muzzles and collider" : "Side and plan",
                  {sitting.Room.CloseUp(marked, 3.0f, 270.0f, Tile), sitting.Room.CloseUp(marked, 89.0f, 0.0f, Tile)}};
    return {views, turning, outlines};
}

std::vector<Card> ClipCards(std::string_view path, const Options& options)
{
    Sitting sitting(path, options);
    std::vector<Card> cards;
    // Blend shapes go first, while the subject still has the pose it was measured in.
    for (BlendShapes* shapes : sitting.Subject.Object().GetComponentsInChildren<BlendShapes>())
    {
        for (int i = 0; i < shapes->Count(); ++i)
            cards.push_back(BlendShapeStrip(sitting, *shapes, i));
    }
    for (ClipPlayer* player : sitting.Subject.Object().GetComponentsInChildren<ClipPlayer>())
    {
        for (ClipState& clip : player->Clips())
            cards.push_back(ClipStrip(sitting, *player, clip));
    }
    return cards;
}

Card EffectCard(std::string_view path, const Options& options)
{
    Sitting sitting(path, options);
    const EffectRun run = Rehearse(sitting);
    const float seconds = options.Seconds.value_or(run.Seconds);
    // At this scale the rehearsed diameter just fills a tile. From 2 up the effect is drawn
    // doubled; a fit of 1.5 gives plain game scale, and 0.5 gives 0.6, which crops the outermost
    // particles but shows the rest larger.
    const float fittingScale =
        static_cast<float>(StripTile.y) / (2.0f * run.Radius * Studio::PixelsPerUnit(GameScreenHeight));
    const float scale = fittingScale >= 2.0f ? 2.0f : std::min(fittingScale * 1.2f, 1.0f);

    Card card{fmt::format("{}   {:.2f} s{}   {:.0f}% of game scale", sitting.Subject.Object().Name(), run.Seconds,
                          run.Seconds >= LongestEffect ? " and on" : "", scale * 100.0f),
              {}};
    PlayFromStart(sitting.Subject);
    float time = 0.0f;
    for (int frame = 1; frame <= StripLength; ++frame)
    {
        // Closer together at the start, where most happens.
        const float due = seconds * std::pow(static_cast<float>(frame) / (StripLength + 1), 1.8f);
        // Takes at least one step, so that two frames never show the same moment. With 2 seconds,
        // the first frame is due at 0.04 and taken after three steps at 0.05; the last is due at
        // 1.62, before the time is up.
        do
        {
            sitting.AdvanceParticles(EffectStep);
            time += EffectStep;
        } while (time < due);
        const Card::Picture picture =
            sitting.Room.FromGameCamera({}, 0.0f, StripTile, RoundToInt(GameScreenHeight * scale));
        card.Pictures.push_back(Noted(picture, fmt::format("{:.2f}", time)));
    }
    return card;
}

std::vector<Card> ArenaCards(std::string_view path, const Options& options)
{
    Studio studio(MoodFor(path, options));
    const Exhibit arena =
        options.DressingSeed ? Exhibit(BuildDressedArena(path, *options.DressingSeed)) : Exhibit(path);
    // The list keeps the extras alive through all the pictures and does not move one when another
    // is added.
    std::list<Exhibit> extras;
    for (const Extra& extra : options.Extras)
        extras.emplace_back(extra.Path).Object().GetTransform().SetPosition({extra.Spot.x, 0.0f, extra.Spot.y});
    for (ParticleSystem* system : arena.Object().GetComponentsInChildren<ParticleSystem>())
        system->Simulate(LongestEffect, Reach::Self);

    const std::string& name = arena.Object().Name();
    std::vector<Card> cards{{fmt::format("{}   {} triangles", name, arena.TriangleCount()),
                             {studio.CloseUp(arena.GetBounds(), 65.0f, options.CameraYaw, {1280, 1000})}}};
    for (const Vector2& spot : options.Spots)
    {
        const Vector3 target(spot.x, 0.0f, spot.y);
        // The lamp has to be in place before the picture, and the picture taken before the count,
        // which is made from where the camera last stood. Run gives the host the same
        // options.Size, so the count fits the view.
        studio.PlaceHero(target);
        const Card::Picture view = studio.FromGameCamera(target, options.CameraYaw, options.Size, options.Size.y);
        cards.push_back(
            {fmt::format("{} at {}, {}   {} triangles in view", name, spot.x, spot.y, studio.TrianglesInView()),
             {view}});
    }
    return cards;
}

} // namespace Gallery
