/*
 * Checks how objects, components, handles and events of a scene behave as frames pass. A Recorder
 * component appends its owner's name and the name of the call to a string held by the fixture, so
 * that the order and the absence of calls are compared as one line of text. The tests change the
 * scene, run frames, then read and empty the string with Take. Immediate effects are checked
 * before RunFrames and deferred ones after it.
 */
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Engine
{
namespace
{

/// Writes down every call it gets, and can act on one of them.
class Recorder : public Component
{
public:
    // The defaults make a recorder that merely writes: Note is passed no empty call name, so the
    // empty function is not invoked.
    Recorder(std::string& calls, std::string trigger = {}, std::function<void(Recorder&)> act = {})
        : m_calls(calls), m_trigger(std::move(trigger)), m_act(std::move(act))
    {
    }

    void Ping() { Note("Ping"); }

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& call)
    {
        // Writing comes before acting, so when the action destroys the component, its Disable and
        // Destroy stand after the call that set them off. The trigger is compared with the bare
        // call, without the owner's name.
        m_calls += Owner().Name() + call + ' ';
        if (call == m_trigger)
            m_act(*this);
    }

    std::string& m_calls;
    std::string m_trigger;
    std::function<void(Recorder&)> m_act;
};

// A base of its own, since a member of the fixture would be destroyed before the EngineTest base.
struct Calls
{
    std::string m_calls;
};

// The calls come first, so that they outlive the last words of the scene.
class SceneTest : protected Calls, public EngineTest
{
protected:
    // Frame and fixed step are both a quarter second, which a float holds exactly, so one frame
    // makes one FixedUpdate.
    SceneTest()
    {
        m_host.FrameSeconds = 0.25;
        Time::SetFixedDelta(0.25f);
    }

    std::string Take() { return std::exchange(m_calls, {}); }
};

TEST_F(SceneTest, ComponentsLiveInTheDocumentedOrder)
{
    SceneObject& parent = CreateObject("Parent");
    parent.SetActive(false);
    CreateObject("", &parent.GetTransform()).AddComponent<Recorder>(m_calls);
    RunFrames();
    EXPECT_EQ(Take(), "");

    // Activation wakes and enables at once; Start waits for the frame.
    parent.SetActive(true);
    EXPECT_EQ(Take(), "Awake Enable ");
    RunFrames();
    EXPECT_EQ(Take(), "Start Fixed Update Late ");
    parent.SetActive(false);
    parent.SetActive(true);
    // Destroy is deferred: the object still gets its Fixed, Update and Late in this frame, then
    // Disable and Destroy. Awake and Start do not come a second time.
    Destroy(parent);
    RunFrames();
    EXPECT_EQ(Take(), "Disable Enable Fixed Update Late Disable Destroy ");
    EXPECT_EQ(GetSystem<Scene>().ObjectCount(), 0);
}

TEST_F(SceneTest, AComponentMayUndoItselfFromAnyCall)
{
    const auto deactivate = [](Recorder& self) { self.Owner().SetActive(false); };
    const auto destroy = [](Recorder& self) { DestroyImmediate(self.Owner()); };
    const auto remove = [](Recorder& self) { DestroyImmediate(self); };
    // What was not yet enabled gets no Disable, as the two Awake cases show. Two frames are run so
    // that a call reaching an undone component later on would show up too.
    const std::tuple<const char*, std::function<void(Recorder&)>, const char*> cases[] = {
        {"Awake", deactivate, "Awake "},
        {"Awake", destroy, "Awake Destroy "},
        {"Enable", deactivate, "Awake Enable Disable "},
        {"Start", remove, "Awake Enable Start Disable Destroy "},
        {"Update", destroy, "Awake Enable Start Fixed Update Disable Destroy "},
    };
    for (const auto& [trigger, act, expected] : cases)
    {
        CreateObject("").AddComponent<Recorder>(m_calls, trigger, act);
        RunFrames(2);
        EXPECT_EQ(Take(), expected) << trigger;
    }
}

TEST_F(SceneTest, HandlesStayStaleWhenTheirSlotIsReused)
{
    SceneObject& parent = CreateObject("Parent");
    const Handle<Transform> child = &CreateObject("Child", &parent.GetTransform()).GetTransform();
    Destroy(parent);
    EXPECT_TRUE(child);
    RunFrames();
    // Eight objects follow the two destroyed ones, to give the freed slots new tenants; the old
    // handle must not take one of them for its child.
    for (int i = 0; i < 8; ++i)
        CreateObject("Successor");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Position(), std::logic_error);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCall)
{
    CreateObject("A").AddComponent<Recorder>(m_calls, "Update",
                                             [](Recorder&) { throw std::runtime_error("<b>oh</b>"); });
    CreateObject("B").AddComponent<Recorder>(m_calls);
    RunFrames();
    // A's LateUpdate still comes after its Update has thrown, and B misses nothing. The error is
    // logged without the markup of its message.
    EXPECT_TRUE(Take().ends_with("AUpdate BUpdate ALate BLate "));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"oh"});
}

TEST_F(SceneTest, LoadingASceneSparesPersistentRoots)
{
    const Handle<SceneObject> kept = &CreateObject("Kept");
    const Handle<SceneObject> lost = &CreateObject("Lost");
    kept->MarkPersistent();
    GetSystem<Scene>().LoadEmptyAsync();
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlace)
{
    Transform& parent = CreateObject("Parent").GetTransform();
    parent.SetLocalPose({10, 0, 0}, Euler(0, 90, 0), Vector3(2));
    Transform& child = CreateObject("Child").GetTransform();
    child.SetPosition({0, 0, 1});
    child.SetParent(&parent, Keep::World);
    EXPECT_LT(Distance(child.Position(), {0, 0, 1}), 1e-4f);
    // Scaled by 2 the local (0, 0, 1) becomes (0, 0, 2), the quarter turn about Y makes it (2, 0,
    // 0), and the parent's place adds 10 to x.
    child.SetLocalPosition({0, 0, 1});
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4f);
    parent.SetLocalPosition({});
    EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-4f);
    // A parent below its own child would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ALongFrameIsCutToTheMaximumStepAndAPausedOneDoesNothing)
{
    CreateObject("").AddComponent<Recorder>(m_calls);
    Time::SetMaximumDelta(0.5f);
    // Ten seconds are cut to 0.5, which holds two fixed steps of 0.25. UnscaledDelta still tells
    // the full ten.
    m_host.FrameSeconds = 10.0;
    RunFrames();
    EXPECT_EQ(Take(), "Awake Enable Start Fixed Fixed Update Late ");
    EXPECT_EQ(Time::UnscaledDelta(), 10.0f);

    m_runtime.NotifyPause(true);
    // The second notice changes nothing, so one Pause is written; the paused frame adds no call,
    // and quitting does not resume first.
    m_runtime.NotifyPause(true);
    RunFrames();
    m_runtime.RequestQuit(3);
    EXPECT_EQ(m_runtime.Run(), 3);
    EXPECT_EQ(Take(), "Pause Quit ");
}

TEST_F(SceneTest, TheFrameKeepsItsHeightAndFollowsTheWindowsShape)
{
    Screen::SetHeight(720);
    m_host.Size = {2532, 1170};
    RunFrames();
    // 720 * 2532 / 1170 is 1558.15, so the width comes out as 1558.
    EXPECT_EQ(Screen::Size(), Vector2Int(1558, 720));
}

TEST_F(SceneTest, AnEventCallsThoseWhoWereSubscribedWhenItBeganUnlessDestroyed)
{
    Event<> event;
    auto& b = CreateObject("B").AddComponent<Recorder>(m_calls);
    auto& c = CreateObject("C").AddComponent<Recorder>(m_calls);
    auto& d = CreateObject("D").AddComponent<Recorder>(m_calls);
    // RemoveAll drops this lambda while it runs, though the lines after it still use its captures.
    // The first Raise still calls B, which was subscribed when it began, skips the destroyed C and
    // leaves out the new D. The second finds D alone, so C is not destroyed twice.
    event.Add(this,
              [&]
              {
                  event.RemoveAll(this);
                  event.Remove(&b, &Recorder::Ping);
                  event.Add(&d, &Recorder::Ping);
                  DestroyImmediate(c);
              });
    event.Add(&b, &Recorder::Ping);
    event.Add(&c, &Recorder::Ping);
    // Drops the Awake and Enable calls of the three new recorders.
    Take();
    event.Raise();
    event.Raise();
    EXPECT_EQ(Take(), "CDisable CDestroy BPing DPing ");
}

} // namespace
} // namespace Engine
