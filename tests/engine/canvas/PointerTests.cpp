/*
 * Plays mouse, touch and key input into small canvases built from JSON and checks what the objects
 * on them are told. A spy component joins the events it hears into one string and a counter on a
 * parent panel counts button clicks, so tests compare plain text and numbers. Input is injected
 * first and then acted on as frames run, so the order of the steps is part of what is tested. The
 * canvas is 100 units wide and high, with y growing upward.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/pointers/EventSystem.h"
#include "support/CanvasTest.h"

namespace Engine
{
namespace
{

/// Writes down what it is told.
class PointerSpy final : public Component,
                         public IPointerHoverHandler,
                         public IPointerPressHandler,
                         public IDragHandler,
                         public IDropHandler
{
public:
    // Empties the record as it hands it over, so a check covers just what was heard since the
    // previous one.
    std::string Take() { return std::exchange(m_heard, {}); }

    void OnPointerEnter(const PointerEvent&) override { m_heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { m_heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { m_heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { m_heard += "up "; }
    void OnBeginDrag(const PointerEvent&) override { m_heard += "begin "; }
    // Keeps the horizontal step alone; a whole number prints without a fraction, so 3.0 reads as
    // drag3.
    void OnDrag(const PointerEvent& event) override { m_heard += fmt::format("drag{} ", event.Delta.x); }
    void OnEndDrag(const PointerEvent&) override { m_heard += "end "; }
    void OnDrop(const PointerEvent& event) override { m_heard += "drop" + event.Dragged->Name() + " "; }

private:
    std::string m_heard;
};
REGISTER_COMPONENT(PointerSpy);

class ClickCounter final : public Component
{
public:
    int Count = 0;

    void Describe(Fields& fields) override { fields.Handler("OnCount", &ClickCounter::OnCount); }
    void OnCount() { ++Count; }
};
REGISTER_COMPONENT(ClickCounter);

class CanvasPointers : public CanvasTest
{
protected:
    /// A pad on the left half, hit through a child, and a button on the right half.
    void SpawnPadAndButton()
    {
        // Pad has no image of its own, so a hit lands on Skin and has to climb to the spy. Go is
        // fully transparent and must still be hit, and its OnClick is answered by the counter on
        // its parent. While pressed it shrinks from 50 wide to 5, so a click at 95 must not depend
        // on the shrunken shape.
        SpawnCanvas(R"(
            "Pad": {"Rect": {"Anchor": [0, 0, 0.5, 1]}, "PointerSpy": {}, "Children": {"Skin": {"Image": {}}}},
            "Panel": {"CanvasGroup": {}, "ClickCounter": {}, "Children": {
                "Go": {"Rect": {"Anchor": [0.5, 0, 1, 1]}, "Image": {"Color": "#0000"},
                       "Button": {"OnClick": "OnCount", "Pressed": {"Scale": 0.1}}}}})");
    }

    int Clicks() const { return Get<ClickCounter>("Panel").Count; }
    std::string Heard(std::string_view name = "Pad") const { return Get<PointerSpy>(name).Take(); }

    static std::string Hits(Vector2 at)
    {
        std::string names;
        for (const SceneObject* hit : EventSystem::RaycastAll(at))
            names += hit->Name();
        return names;
    }

    void Finger(int id, Vector2 at, TouchPhase phase)
    {
        // Frames run after each touch, so two phases of one finger never share a frame.
        Input::InjectTouch({id, at, phase});
        RunFrames();
    }

    const Vector2 m_onPad{20, 50};
    const Vector2 m_onButton{95, 50};
};

TEST_F(CanvasPointers, AButtonIsClickedOnlyByAPressAndReleaseOverItWhileItAcceptsInput)
{
    SpawnPadAndButton();
    HoldMouse(m_onButton);
    RunSeconds(0.5);
    EXPECT_EQ(Get<Button>("Go").State(), ButtonState::Pressed);
    ReleaseMouse(m_onButton);
    EXPECT_EQ(Clicks(), 1);

    // Five attempts that must add nothing to the count: releasing elsewhere, pressing elsewhere, a
    // general release of input, a locked group and a locked button.
    HoldMouse(m_onButton);
    ReleaseMouse(m_onPad);
    HoldMouse(m_onPad);
    ReleaseMouse(m_onButton);
    HoldMouse(m_onButton);
    Input::InjectReleaseAll();
    RunFrames();
    Get<CanvasGroup>("Panel").SetInteractable(false);
    Click(m_onButton);
    Get<CanvasGroup>("Panel").SetInteractable(true);
    Get<Button>("Go").SetInteractable(false);
    Click(m_onButton);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(CanvasPointers, ThePressedObjectKeepsThePointerAndDragsPastTheThreshold)
{
    SpawnPadAndButton();
    HoldMouse(m_onPad);
    MoveMouse({23, 50});
    EXPECT_EQ(Heard(), "enter down ");
    // At 23 the pointer was still within the drag threshold. At 26, 6 away from the press, the
    // drag begins, yet its first step reads 3 because the delta is measured from the previous
    // position.
    MoveMouse({26, 50});
    RunFrames(3);
    MoveMouse({76, 50});
    ReleaseMouse({76, 50});
    // Pad goes on hearing the drag at 76 although the pointer has left it for the button. The idle
    // frames in between add no drag events.
    EXPECT_EQ(Heard(), "begin drag3 exit drag50 up end ");
}

TEST_F(CanvasPointers, OneFingerTapsWhileAnotherDrags)
{
    SpawnPadAndButton();
    Finger(0, m_onPad, TouchPhase::Began);
    Finger(1, m_onButton, TouchPhase::Began);
    Finger(0, {30, 50}, TouchPhase::Moved);
    Finger(1, m_onButton, TouchPhase::Ended);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Heard(), "enter down begin drag10 ");
    Finger(0, {30, 50}, TouchPhase::Ended);
    // The finger lifts at 30, still over Pad, so Pad is both the dragged object and the drop
    // target. A lifted finger no longer hovers, hence the closing exit.
    EXPECT_EQ(Heard(), "up dropPad end exit ");
}

TEST_F(CanvasPointers, TheSwitchReleasesWhatIsHeldAndLeavesSyntheticDeliveryWorking)
{
    SpawnPadAndButton();
    EventSystem& events = m_input.RequireComponent<EventSystem>();
    Finger(0, m_onPad, TouchPhase::Began);
    HoldMouse(m_onButton);
    events.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Heard(), "enter down up exit ");
    Finger(0, m_onPad, TouchPhase::Ended);

    events.SetEnabled(true);
    // The switch has already ended this press, so letting go after it is back on must not complete
    // a click.
    ReleaseMouse(m_onButton);
    events.SetEnabled(false);
    Click(m_onButton);
    EXPECT_EQ(Clicks(), 0);

    // Direct delivery has to work while the system is off: the submit clicks the button, and the
    // press climbs from Skin to the spy on Pad.
    Deliver(&Get("Go").Owner(), &ISubmitHandler::OnSubmit, {});
    DeliverUpward(&Get("Skin").Owner(), &IPointerPressHandler::OnPointerDown, {});
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Heard(), "down ");
}

TEST_F(CanvasPointers, AClickMayDestroyItsOwnCanvas)
{
    SpawnPadAndButton();
    // The button is destroyed while its own Clicked event is still being raised. The second click
    // then meets an empty screen.
    Get<Button>("Go").Clicked.Add(this, [this] { DestroyImmediate(*m_root); });
    Click(m_onButton);
    Click(m_onButton);
    EXPECT_EQ(Hits(m_onButton), "");
}

TEST_F(CanvasPointers, HitsComeTopmostFirstAndRespectMasksGroupsAndCanvases)
{
    SpawnCanvas(R"("A": {"Image": {}})", R"("Order": 5)");
    SceneObject& root = SpawnCanvas(R"(
        "B": {"Image": {}, "Canvas": {"OverrideSorting": true, "Order": 9}},
        "C": {"Image": {}, "CanvasGroup": {"Alpha": 0}},
        "Ghost": {"CanvasGroup": {"BlocksRaycasts": false}, "Children": {"x": {"Image": {}}}},
        "Hidden": {"Canvas": {"Enabled": false}, "Children": {"y": {"Image": {}}}},
        "Label": {"Text": {"Text": "z"}},
        "Window": {"Rect": {"Size": 20}, "Mask": {}, "Children": {"D": {"Rect": {"Size": 100}, "Image": {}}}})");

    // B leads with order 9, then A with 5, then the second canvas's own content with later
    // siblings first, so D precedes C. C counts in spite of its zero alpha.
    EXPECT_EQ(Hits({50, 50}), "BADC");
    // Window spans 40 to 60, so its mask cuts D off here although D is 100 wide.
    EXPECT_EQ(Hits({65, 50}), "BAC");
    root.RequireComponent<PointerRaycaster>().SetEnabled(false);
    EXPECT_EQ(Hits({50, 50}), "A");
}

TEST_F(CanvasPointers, ScrollingTakesThePressFromAButtonAndSettlesWithinTheContent)
{
    SpawnCanvas(R"("Panel": {"ClickCounter": {}, "Mask": {}, "ScrollRect": {"Content": "List"}, "Children": {
        "List": {"Rect": {"Anchor": "StretchTop", "Size": [0, 300]}, "Image": {}, "Button": {"OnClick": "OnCount"}}}})");
    ScrollRect& scroll = Get<ScrollRect>("Panel");
    // The list is 300 high in a view of 100, which leaves 200 to travel: position 1 puts its lower
    // edge at -200, 0.25 at -50 and 0 at 0.
    EXPECT_EQ(scroll.NormalizedPosition().y, 1.0f);

    HoldMouse({50, 20});
    MoveMouse({60, 70});
    EXPECT_TRUE(LiesAt("List", {0, -150, 100, 300}));
    ReleaseMouse({60, 70});
    // The list glides on after the release and must come to rest at the end of its travel, not
    // beyond it.
    RunSeconds(2);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(LiesAt("List", {0, 0, 100, 300}));

    Input::InjectMouseWheel(1.0f);
    RunFrames();
    EXPECT_TRUE(LiesAt("List", {0, -120, 100, 300}));
    scroll.SetNormalizedPosition({0.0f, 0.25f});
    EXPECT_TRUE(LiesAt("List", {0, -50, 100, 300}));
}

TEST_F(CanvasPointers, ASliderStretchesItsFillToThePointer)
{
    SpawnCanvas(R"("Bar": {"Image": {}, "Slider": {"Fill": "Fill", "Direction": "Left", "Value": 0.5},
                           "Children": {"Fill": {"Rect": {}}}})");
    EXPECT_TRUE(LiesAt("Fill", {50, 0, 50, 100}));
    Click({20, 50});
    // The value grows leftward from the right edge, so a click at 20 gives 1 - 20 / 100 = 0.8 and
    // a fill from 20 to 100.
    EXPECT_FLOAT_EQ(Get<Slider>("Bar").NormalizedValue(), 0.8f);
    EXPECT_TRUE(LiesAt("Fill", {20, 0, 80, 100}));
}

TEST_F(CanvasPointers, KeysSelectAndPressOnlyButtonsThatATapCouldReach)
{
    SpawnCanvas(R"("Panel": {"Row": {}, "ClickCounter": {}, "Children": {
        "Covered": {"Rect": {"Size": 30}, "Image": {}, "Button": {"Navigable": true}},
        "Middle": {"Rect": {"Size": 30}, "Image": {}, "Button": {"Navigable": true}},
        "Last": {"Rect": {"Size": 30}, "Image": {}, "Button": {"Navigable": true, "OnClick": "OnCount"}}}},
        "Cover": {"Rect": {"Anchor": [0, 0, 0.3, 1]}, "Image": {}})");
    Stroke(Key::Return);
    Stroke(Key::Left);
    Stroke(Key::Left);
    // Cover hides the leftmost button from a tap, so a further Left must leave the selection on
    // Middle. Only Last reports its clicks, which ties the final count to the last Return.
    EXPECT_EQ(Get<Button>("Middle").State(), ButtonState::Highlighted);
    Stroke(Key::Right);
    Stroke(Key::Return);
    EXPECT_EQ(Clicks(), 1);
}

} // namespace
} // namespace Engine
