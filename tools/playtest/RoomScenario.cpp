/*
 * Plays a single room on a headless host and sums it up in one line. Every turn of the loop turns
 * the bot's intent into input, runs one frame and lets the referee judge the result, until the
 * director reports the end. The referee gathers its steps, kills and hash during the frame,
 * through FixedUpdate and the event bus. A Failure thrown by the referee leaves the loop and
 * passes to the caller.
 */
#include "engine/platform/LogFile.h"
#include "engine/runtime/HeadlessHost.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/layer/GameplaySystem.h"
#include "playtest/Bot.h"
#include "playtest/RoomDirector.h"
#include "playtest/Scenario.h"
#include "playtest/StateHash.h"
#include "support/FixtureArena.h"
#include "support/GameLogicServices.h"

namespace Playtest
{
namespace
{

using namespace GameLogic;

/// Looks at the room after every step.
class Referee final : public Component
{
public:
    StateHash Hash;
    int Steps = 0;
    int Kills = 0;

    /// Throws a Failure for what has gone wrong.
    void Judge(const ActiveGameplay& room) const
    {
        if (Engine::GetSystem<Engine::Log>().ErrorCount() > 0)
            throw Failure("an error was logged");
        // Counted from step 0 until the first loss. A gap of exactly 3000 steps still passes, and
        // 3001 throws.
        if (Steps - m_lastKillStep > StallSteps)
            throw Failure(fmt::format("stalled in {} of round {}", EnumName(room.GameplayState), room.RoundNumber()));

        // The margin is doubled because Size covers both sides: a 20 wide arena becomes 28 wide, 4
        // more at each edge.
        const Bounds arena =
            Bounds::FromCenterSize(room.GameplayBounds().Center(), room.GameplayBounds().Size() + 2.0f * WallMargin);
        for (const Character* character : room.Characters)
        {
            if (!arena.Contains(character->Position()))
                throw Failure(fmt::format("{} left the arena", character->Id));
        }
    }

private:
    /// Two minutes without a kill.
    static constexpr int StallSteps = 3000;
    static constexpr float WallMargin = 4.0f;

    void OnEnable() override
    {
        Binder::EventBus->OnCharacterPreDestroy.Add(this,
                                                    [this](const Character& character)
                                                    {
                                                        // The bool adds 0 or 1, so only enemies count as
                                                        // kills. The stall count restarts when any character
                                                        // is destroyed, the hero included.
                                                        Kills += character.IsInEnemyTeam();
                                                        m_lastKillStep = Steps;
                                                    });
    }

    void FixedUpdate() override
    {
        // Counts simulation steps, not frames. The hash takes in the room at each of them, so when
        // something happens matters as well as how the room ends.
        ++Steps;
        Hash.Add(*FindActiveGameplay());
    }

    int m_lastKillStep = 0;
};

void WorkControls(const Intent& intent, const ActiveGameplay& room)
{
    // Written every frame, even when zero; otherwise the hero would keep the last direction given.
    Binder::GameplaySystem->PlayerInputMoveVector = intent.Move;
    if (intent.Dash)
        room.MainHero->TryStartSkill(SkillType::Dash);
    if (intent.UseSecondSkill)
        room.MainHero->TryStartSkill(Bot::SecondSkill(room));
}

} // namespace

std::string PlayRoom(const Options& options)
{
    // Locals are destroyed in reverse order, so the services go before the runtime and the runtime
    // before its host.
    Engine::HeadlessHost host;
    Engine::Runtime runtime(host, {.DataFolder = options.DataFolder, .Seed = options.Seed});
    Engine::GetSystem<Engine::LogFile>();
    const AppServices app(Config::BuildType::Development);
    const GameLogicServices gameLogic;
    // A global setting, so it is written when false too and does not carry over from an earlier
    // run in the same process.
    Config::ConfigApp::CheatHeroDamageImmunity = options.Immune;

    // Both are added before StartRoom, since the director has to hear of the hero's spawn and of
    // the first state change.
    const auto& director = Engine::CreateObject("Director").AddComponent<RoomDirector>();
    const auto& referee = Engine::CreateObject("Referee").AddComponent<Referee>();
    RoomAssembly assembly({.Episode = options.Episode}, *App::Binder::EngineRandom);
    const ActiveGameplay& room = StartRoom(assembly, assembly.BuildArena());

    Bot bot;
    while (!director.IsFinished())
    {
        // Even a hero who stands still must move at the end of a round, because the director waits
        // there until the collectibles are gone.
        const bool idle = options.StandStill && room.GameplayState != GameplayState::RoundEnd;
        WorkControls(idle ? Intent{} : bot.Decide(room), room);
        runtime.RunFrame();
        referee.Judge(room);
    }

    const bool won = room.GameplayState == GameplayState::Victory;
    // Victory does not pass through ProceedToNextWave, so the round just won is added here: index
    // 4 gives 5 after a victory and 4 after a defeat.
    std::string line = fmt::format("result={} rounds={} kills={} steps={} hash={:016x}", won ? "victory" : "defeat",
                                   room.RoundIdx + won, referee.Kills, referee.Steps, referee.Hash.Value());
    // The line is built first, because room is a reference to what is released here.
    RoomAssembly::ReleaseRoom();
    return line;
}

} // namespace Playtest
