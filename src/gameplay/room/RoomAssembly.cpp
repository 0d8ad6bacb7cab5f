/*
 * Builds a playable room out of templates and carries the hero from one room of a run to the next.
 * The constructor finds the stage and room, and the later steps build on each other: the
 * simulation takes over the arena, the path grid is sized from the simulation's bounds, and the
 * hero is placed in front of the entrance remembered from the arena. What outlives a room is in
 * the persistent data, which also owns the generated stage that m_room points into, so it must not
 * be emptied while an assembly is in use.
 */
#include "gameplay/room/RoomAssembly.h"

#include "campaign/GameState.h"
#include "campaign/arena/ArenaResources.h"
#include "campaign/stage/StageGenerator.h"
#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "content/characters/ConfigHeroes.h"
#include "content/stages/ConfigCampaign.h"
#include "core/extensions/VectorExtensions.h"
#include "engine/assets/Templates.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"

namespace GameLogic
{
namespace
{

constexpr float StepsFromEntrance = 3.0f;

// Gives every listed enemy the weight 1, so an id that is listed twice has two entries in the
// pool.
RoundTemplate RecordingRound(const App::RuntimeDebugParameters& debug,
                             const App::RuntimeDebugParameters::RoundTemplateDebug& wave)
{
    WeightedEnemies pool;
    for (const std::string& id : wave.EnemyPool)
        pool.emplace_back(id, 1);
    return {.Waves = {WaveTemplate::Default()},
            .RewardPowerups = 2,
            .RewardCoins = 10,
            .RewardHealthOrbs = 1,
            .EnemyPool = std::move(pool),
            .EnemyAttackModifier = debug.EnemyAttackModifier,
            .EnemyHealthModifier = debug.EnemyHealthModifier,
            .EnemyCountPerWave = wave.EnemyCount,
            .SpawnWindow = wave.SpawnWindow,
            .WaveDuration = wave.WaveDuration};
}

// Works on copies of the episode, the hero and his template, so the debug values do not reach the
// campaign or the player's own hero.
std::unique_ptr<PersistentGameplayData::Recording> SetUpRecording(const App::RuntimeDebugParameters& debug)
{
    const int episodeNumber = debug.Environment == EnvironmentType::Canyon ? 2 : 1;
    const CharacterInstance& hero = LoadedPlayer().Characters.ActiveCharacter();
    auto recording = std::make_unique<PersistentGameplayData::Recording>(
        *Config::ConfigCampaign::GetEpisodeTemplate(episodeNumber), *hero.Template, hero);

    RoomTemplate room;
    for (const auto& wave : debug.Waves)
        room.Rounds.push_back(RecordingRound(debug, wave));
    // The copied episode keeps its other settings but has just this one stage with one room, so a
    // recording can be asked for only as stage 1, room 1.
    recording->Episode.StageTemplates = {StageTemplate{.Rooms = {std::move(room)}}};
    recording->Episode.Link(episodeNumber);

    recording->HeroTemplate.Attack = debug.BaseAttack;
    recording->HeroTemplate.Health = debug.BaseHealth;
    // The copied hero still points to the template he was copied from, and would not see the
    // attack and health set above.
    recording->Hero.Template = &recording->HeroTemplate;
    return recording;
}

} // namespace

RoomAssembly::RoomAssembly(const RoomRequest& request, App::IRandom& random) : m_request(request), m_random(random)
{
    PersistentGameplayData& run = ActiveGameplay::PersistentData();
    // Only new entries get the default; hit points stored by earlier rooms stay.
    run.HeroHp.resize(Config::ConfigHeroes::Heroes().size(), PersistentGameplayData::NotSpawnedYet);
    // Set up once per run; later rooms find it in the persistent data and play on with it.
    if (EditorDebugParameters() && !run.CustomSetUp)
    {
        run.CustomSetUp = SetUpRecording(*EditorDebugParameters());
        run.HeroCharacterInstance = &run.CustomSetUp->Hero;
    }

    const EpisodeTemplate* episode =
        run.CustomSetUp ? &run.CustomSetUp->Episode : Config::ConfigCampaign::GetEpisodeTemplate(request.Episode);
    // An unknown episode or stage leaves a null here, which is passed on to m_room and ends in the
    // exception below.
    m_stage = episode ? episode->GetStageTemplate(request.Stage) : nullptr;
    // Generated for the first room and then reused, so all rooms of a run come from the same draw.
    if (m_stage && !run.StageInstance)
        run.StageInstance = GenerateStageInstance(*m_stage, random);
    m_room = m_stage ? run.StageInstance->GetRoomInstance(request.Room) : nullptr;
    if (!m_room || !FindByNumber(m_room->Rounds, request.Round))
        throw std::invalid_argument(fmt::format("The campaign has no episode {}, stage {}, room {}, round {}.",
                                                request.Episode, request.Stage, request.Room, request.Round));
}

Arena RoomAssembly::BuildArena() const
{
    Environment& environment = Binder::EnvironmentResources->InstantiateEnvironment(Episode().EnvironmentType);
    environment.GetTransform().SetPosition({});
    return DressRoom(environment, Episode(), *m_room, m_random);
}

ActiveGameplay& RoomAssembly::CreateSimulation(Arena arena)
{
    // Kept for SpawnHero(), since the arena itself is used up by this call.
    m_entrance = arena.Entrance;
    m_simulation = &Binder::GameState->ActiveGameplay.Emplace();
    m_simulation->Inject(*App::Binder::StaticConfig, m_random);
    m_simulation->Initialize(*m_room, std::move(arena.Blocks), *arena.Environment, m_request.Round);
    return *m_simulation;
}

void RoomAssembly::CreatePathGrid() const
{
    auto& grid = Engine::Instantiate(Engine::LoadTemplate("Prefabs/PathGrid")).RequireComponent<Engine::PathGrid>();
    const Bounds bounds = m_simulation->GameplayBounds();
    // Rounded down below, so a part of a node at the edge is left out: 20.5 units with nodes of 1
    // unit give 20 nodes, centred on the room.
    const Vector3 nodes = bounds.Size() / grid.NodeSize();
    grid.SetDimensions(Engine::FloorToInt(nodes.x), Engine::FloorToInt(nodes.z), App::ToXzVector3(bounds.Center()));
    m_simulation->Pather.emplace(*m_simulation, grid);
}

void RoomAssembly::ScanPathGrid() const
{
    // Needs CreatePathGrid() first, which makes the Pather.
    m_simulation->Pather.value().Pathfinder().Scan();
}

Character& RoomAssembly::SpawnHero() const
{
    // For a room without an entrance: the walkable point nearest to the origin, turned by the
    // camera's angle plus 90 degrees.
    Vector3 position = m_simulation->AdjustToNearestWalkableGraphPoint({});
    Quaternion rotation = Engine::Euler(0.0f, m_room->CameraRotationY + 90.0f, 0.0f);
    if (m_entrance)
    {
        const Transform& portal = m_entrance->GetTransform();
        position = portal.Position() + portal.Forward() * StepsFromEntrance;
        rotation = Engine::LookRotation(App::ToXzVector3(portal.Forward()));
    }

    // Set by KeepHeroForNextRoom() or by a recording; in the first room of an ordinary run it is
    // null, and the player's active character is taken.
    const CharacterInstance* carriedOver = ActiveGameplay::PersistentData().HeroCharacterInstance;
    const CharacterInstance& hero = carriedOver ? *carriedOver : LoadedPlayer().Characters.ActiveCharacter();
    return m_simulation->SpawnCharacter(hero.CharacterId, Config::ConfigGameplay::HeroTeam, position, rotation, &hero,
                                        true, 0);
}

void RoomAssembly::ActivateDebugPowerups() const
{
    if (!EditorDebugParameters())
        return;
    for (const PowerupType type : EditorDebugParameters()->ActivePowerups)
        m_simulation->ActivatePowerup(type, true);
}

void RoomAssembly::Start() const
{
    Binder::GameplaySystem->IsPaused = false;
    m_simulation->ChangeGameplayState(GameplayState::StartCeremony);
}

// Has to run before ReleaseRoom(), as it reads the room. The powerups are stored even when there
// is no hero any more.
void RoomAssembly::KeepHeroForNextRoom(ActiveGameplay& room)
{
    PersistentGameplayData& run = ActiveGameplay::PersistentData();
    run.ActivePowerups = room.ActivePowerups;
    const Character* hero = room.MainHero;
    if (!hero)
        return;
    run.HeroHp.at(hero->GetHeroIdx()) = hero->CurrentHp;
    run.HeroCharacterInstance = hero->CharacterInstance;
    run.HeroSkills = hero->Skills;
    // The next room gets this same skill set, so nothing in it may still be running.
    for (const auto& skill : hero->Skills->Values())
        skill->End(true);
}

void RoomAssembly::ReleaseRoom()
{
    // Cleanup comes first, while the room can still be reached through the game state.
    Binder::GameState->ActiveGameplay->Cleanup();
    Binder::GameState->ActiveGameplay.Reset();
}

} // namespace GameLogic
