/*
 * Measures how long the game takes to boot, to assemble a crowded round and to run and draw its
 * frames, and how much memory it holds. The same round is entered again and again to show whether
 * memory grows, and the frames are timed in the last of these fights. KeepFightAtItsHeight runs
 * before each frame of a fight, so that the load stays even.
 */
#include "campaign/GameState.h"
#include "content/economy/ConfigTutorials.h"
#include "engine/render/Graphics.h"
#include "playtest/Journeys.h"
#include "presentation/flow/StartGameplayTransition.h"
#include "ui/layer/Binder.h"

#include <fstream>
#include <unistd.h>

namespace Playtest
{
namespace
{

using namespace GameLogic;
using Clock = std::chrono::steady_clock;

constexpr RoomRequest CrowdedRound{.Episode = 2, .Round = 9};
constexpr int Stages = 10;
constexpr std::size_t FramesTimed = 1200;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, int percent)
{
    std::ranges::sort(samples);
    // Works on its own copy, so the caller's samples keep their order. The index rounds down: of
    // 1200 samples, the 99th percentile is at 1199 * 99 / 100 = 1187. An empty list makes at()
    // throw.
    return samples.at((samples.size() - 1) * percent / 100);
}

double ResidentMegabytes()
{
    long pages = 0;
    // The first number is the total size and the second the resident pages, so the second read
    // overwrites the first.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Returns the milliseconds of work behind the black screen.
double EnterCrowdedRound(Tester& tester, Pilot& pilot)
{
    const Clock::time_point start = Clock::now();
    View::Binder::TransitionSystem->EnqueueTransition(
        View::StartGameplayTransition::Id, View::StartGameplayTransition::ExecuteRoutine(CrowdedRound, false, true));
    tester.WaitUntil("the room", IsAtRest);
    const double assembly = MillisecondsSince(start);
    // Both powerups are switched on by hand, since the round is entered directly and none has been
    // chosen on the way.
    for (const PowerupType skill : {PowerupType::Barrage1, PowerupType::Sawblade1})
        FindActiveGameplay()->ActivatePowerup(skill, true);
    pilot.PlayUntil("the first wave", IsFighting);
    return assembly;
}

/// Nobody dies, so the room fills to its cap and stays full; both skills fire whenever they can.
void KeepFightAtItsHeight()
{
    ActiveGameplay& room = *FindActiveGameplay();
    // The hero keeps his own health, which the immune pilot refills.
    for (Character* character : room.Characters)
        character->CurrentHp = character->IsMainHero ? character->CurrentHp : 1'000'000;
    for (const SkillType skill : {SkillType::Barrage, SkillType::Sawblade})
        room.MainHero->TryStartSkill(skill);
}

} // namespace

std::string PlayFrames(const Options& options)
{
    Tester tester(options);
    Pilot pilot(tester, Controls::Keys);
    const Clock::time_point start = Clock::now();
    tester.Launch();
    Engine::Graphics::DrawFrame();
    tester.Tap("Accept");
    // Each frame of the wait is drawn, so the boot time includes rendering.
    tester.WaitUntil(
        "the boot", [] { return View::Binder::TransitionSystem && View::Binder::TransitionSystem->InTransition(); },
        10.0, Engine::Graphics::DrawFrame);
    const double boot = MillisecondsSince(start);

    tester.WaitUntil("the training", IsAtRest);
    // Marks the lessons as done, so that none is still due in the timed stages.
    for (const std::string_view lesson : Config::ConfigTutorials::GameplayTutorials)
        LoadedPlayer().Tutorials.CompletedTutorials.Add(std::string(lesson));
    pilot.SetImmune(true);

    std::vector<double> assemblies;
    std::vector<double> residents;
    for (int stage = 0; stage < Stages; ++stage)
    {
        assemblies.push_back(EnterCrowdedRound(tester, pilot));
        const int end = tester.Frames() + 3600;
        pilot.PlayUntil(
            "a full room", [&] { return tester.Frames() > end; }, KeepFightAtItsHeight);
        // Drawn once before the reading, so that memory taken up by rendering counts too.
        Engine::Graphics::DrawFrame();
        residents.push_back(ResidentMegabytes());
    }

    std::vector<double> whole;
    std::vector<double> outsideRasteriser;
    while (whole.size() < FramesTimed)
    {
        KeepFightAtItsHeight();
        pilot.Act();
        // The clock starts after the bot has decided and its input is in, so neither counts as
        // frame time.
        const Clock::time_point frameStart = Clock::now();
        tester.RunFrame();
        const double logic = MillisecondsSince(frameStart);
        Engine::Graphics::DrawFrame();
        whole.push_back(MillisecondsSince(frameStart));
        // Of the drawing, only the recording is added; the rest shows in the whole frame alone.
        outsideRasteriser.push_back(logic + Engine::Graphics::LastFrame().RecordingSeconds * 1000.0);
    }
    tester.Shot("crowd");
    // Growth counts from the end of the second stage, which leaves out what the first two take up
    // once. The hero is subtracted from the enemies.
    return fmt::format("enemies={} triangles={} assembly_ms={:.0f} rss_growth_mb={:.1f} median_ms={:.1f} p99_ms={:.1f} "
                       "cpu_ms={:.2f} boot_ms={:.0f} rss_mb={:.0f}",
                       FindActiveGameplay()->Characters.size() - 1, Engine::Graphics::LastFrame().WorldTriangles,
                       std::ranges::max(assemblies), residents.back() - residents[1], Percentile(whole, 50),
                       Percentile(whole, 99), Percentile(outsideRasteriser, 50), boot, ResidentMegabytes());
}

} // namespace Playtest
