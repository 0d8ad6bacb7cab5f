/*
 * Sets up the view layer's event bus and input system over the app services, with a canvas to
 * spawn objects on. Spawn() remembers the object it made, and Get() looks up paths from that one,
 * so a second Spawn() moves the starting point of later calls. Input is injected first and takes
 * effect in the frames that the helpers then run.
 */
#pragma once

#include "engine/assets/Templates.h"
#include "engine/canvas/ScreenPoints.h"
#include "support/AppServicesTest.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"
#include "ui/layer/InputSystem.h"

#include <fmt/format.h>

/// The view layer's events and input, and an empty canvas of 1280 by 720 whose units are pixels.
class ToolkitTest : public AppServicesTest
{
protected:
    ToolkitTest()
    {
        View::Binder::Log.Emplace(App::LogChannel::View);
        View::Binder::EventBus.Emplace();
        View::Binder::InputSystem = &Engine::CreateObject("Input").AddComponent<View::InputSystem>();
        // One frame lets the canvas and the input system start before the test begins.
        RunFrames();
    }

    ~ToolkitTest() override { View::Binder::Cleanup(); }

    /// Puts the object that the text describes on the canvas, and returns its T.
    template <typename T = Transform>
    T& Spawn(std::string_view json)
    {
        m_spawned = &Engine::Instantiate(Engine::ParseTemplate(json), &m_canvas.GetTransform());
        return Get<T>();
    }

    /// By its path from the object that was spawned last.
    template <typename T = Engine::RectTransform>
    T& Get(std::string_view path = ".") const
    {
        // The default path \".\" names the spawned object itself. Spawn() must have come first, as
        // m_spawned is null until then.
        const Transform* found = m_spawned->GetTransform().Find(path);
        if (!found)
            throw std::invalid_argument(fmt::format("There is no \"{}\".", path));
        return found->Owner().RequireComponent<T>();
    }

    void HoldMouse(Vector2 at, bool held = true)
    {
        // The move goes in ahead of the button, so that the press or release happens at the new
        // place.
        Engine::Input::InjectMouseMove(at);
        Engine::Input::InjectMouseButton(held);
        RunFrames();
    }

    void ReleaseMouse(Vector2 at) { HoldMouse(at, false); }

    void Click(const Component& target)
    {
        // The point is worked out once, so the release lands where the press did even if the
        // target moves or shrinks when pressed.
        const Vector2 at = Engine::ScreenRectOf(Engine::RectTransform::Of(target.Owner())).Center();
        HoldMouse(at);
        ReleaseMouse(at);
    }

    void Stroke(Engine::Key key)
    {
        Engine::Input::InjectKey(key, true);
        Engine::Input::InjectKey(key, false);
        RunFrames(2);
    }

    template <int N>
    static testing::AssertionResult IsNear(Engine::VectorN<N> seen, Engine::VectorN<N> wanted, float within = 0.01f)
    {
        // Measures the straight distance, not each component: two components that are each off by
        // 0.008 are about 0.0113 apart, and fail the default of 0.01.
        if (Distance(seen, wanted) <= within)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("it is ({})", fmt::join(&seen.x, &seen.x + N, ", "));
    }

    // Initialized before the constructor's body runs, but after the base class has set up the
    // engine it needs.
    SceneObject& m_canvas = Engine::Instantiate(Engine::ParseTemplate(R"({"Canvas": {}, "PointerRaycaster": {}})"));
    SceneObject* m_spawned = nullptr;
};
