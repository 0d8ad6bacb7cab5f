/*
 * Owns the systems and runs the frame loop over them. InstallSystem appends a system on its first
 * use, RunHook walks the list in that order, and the destructor takes it down from the back.
 * RunFrame puts hooks, scene ticks and routine passes in a fixed sequence, which Run repeats until
 * a quit is requested.
 */
#include "engine/runtime/Runtime.h"

#include "engine/math/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace Engine
{
namespace
{

Runtime* current = nullptr;

} // namespace

// The system is fully built before it is added, so another one that its constructor fetches stands
// earlier in the list and outlives it.
void Detail::InstallSystem(System*& slot, std::unique_ptr<System> system)
{
    slot = Runtime::Get().m_systems.emplace_back(&slot, std::move(system)).Instance.get();
}

Runtime::Runtime(Host& host, RuntimeOptions options) : m_host(host), m_options(std::move(options))
{
    if (current)
        throw std::logic_error("There can be only one Runtime at a time.");
    // Set before the systems are made, because InstallSystem goes through Get().
    current = this;
    Random() = RandomStream(m_options.Seed);

    // Made first, so that they are the last to go.
    GetSystem<Log>();
    GetSystem<Time>();
    GetSystem<Scene>();
    GetSystem<RoutineScheduler>();
}

Runtime::~Runtime()
{
    GetSystem<Scene>().DestroyEverything();
    while (!m_systems.empty())
    {
        // Taken off the list before it is destroyed, so a system that its destructor brings into
        // being is appended and removed in a later pass.
        InstalledSystem last = std::move(m_systems.back());
        m_systems.pop_back();
        last.Instance.reset();
        *last.Slot = nullptr;
    }
    current = nullptr;
}

Runtime& Runtime::Get()
{
    if (!current)
        throw std::logic_error("The engine was used without a Runtime; make one first.");
    return *current;
}

bool Runtime::Exists()
{
    return current != nullptr;
}

void Runtime::RunFrame()
{
    const double realSeconds = m_host.AwaitFrame(m_targetFrameRate);
    m_host.DeliverEvents(*this);
    // Checked after the events, since one of them may end the pause. The clock has not advanced
    // yet, so paused time never enters it.
    if (m_paused)
        return;

    Scene& scene = GetSystem<Scene>();
    GetSystem<Time>().Advance(realSeconds);
    RunHook(&System::BeginFrame);
    scene.FinishLoading();
    RunHook(&System::DispatchPointers);
    RunFixedSteps();
    scene.RunTick(Tick::Update);
    GetSystem<RoutineScheduler>().ResumeAfterUpdate();
    RunHook(&System::Animate);
    scene.RunTick(Tick::LateUpdate);
    RunHook(&System::Layout);
    Guarded([&] { m_host.Present(); });
    RunHook(&System::EndFrame);
    scene.DestroyDoomed();
}

void Runtime::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

int Runtime::Run()
{
    while (!m_quitRequested)
        RunFrame();
    NotifyQuit();
    return m_exitCode;
}

void Runtime::RequestQuit(int exitCode)
{
    m_quitRequested = true;
    // Requests with 0, 3 and 5 in turn leave 3.
    if (m_exitCode == 0)
        m_exitCode = exitCode;
}

void Runtime::NotifyPause(bool paused)
{
    if (std::exchange(m_paused, paused) != paused)
        GetSystem<Scene>().Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void Runtime::NotifyFocus(bool focused)
{
    if (std::exchange(m_focused, focused) != focused)
        GetSystem<Scene>().Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Runtime::NotifyQuit()
{
    // The flag is set before the broadcast, so the notice goes out once even if the host and Run
    // both send it.
    if (!std::exchange(m_quitNotified, true))
        GetSystem<Scene>().Broadcast(&Component::OnApplicationQuit);
}

void Runtime::RunFixedSteps()
{
    // The call that returns false also clears the in-step flag; without it Time::Delta() would go
    // on giving the fixed step during the updates.
    while (GetSystem<Time>().TakeFixedStep())
    {
        RunHook(&System::BeforeFixedStep);
        GetSystem<Scene>().RunTick(Tick::FixedUpdate);
        RunHook(&System::AfterFixedStep);
        GetSystem<RoutineScheduler>().ResumeAfterFixedStep();
    }
}

// A system added during the walk gets the hook in the same pass, and a hook that throws does not
// keep the others from running.
void Runtime::RunHook(void (System::*hook)())
{
    // By index: a hook may bring another system into being.
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        Guarded([&] { (m_systems[i].Instance.get()->*hook)(); });
}

} // namespace Engine
