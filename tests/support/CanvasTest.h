/*
 * Lets a test spawn a canvas from JSON fragments, look up its objects by name and drive it with
 * injected pointer and key input. The input helpers run frames themselves, so the canvas has had a
 * chance to react by the time they return. Lookups go to the canvas spawned last, so SpawnCanvas
 * must come before Get and LiesAt.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/platform/Input.h"
#include "support/PictureTest.h"

/// Canvases on the screen of 100 by 100 pixels, with the pointer switched on.
class CanvasTest : public PictureTest
{
protected:
    /// An overlay whose units are pixels. `children` is the inside of its "Children" object.
    Engine::SceneObject& SpawnCanvas(std::string_view children, std::string_view canvasFields = "")
    {
        // Doubled braces are literal ones in fmt. Both arguments are therefore the inside of a
        // JSON object, without its outer braces, and empty canvasFields give "Canvas": {}.
        m_root = &Spawn(fmt::format(R"({{"Canvas": {{{}}}, "PointerRaycaster": {{}}, "Children": {{{}}}}})",
                                    canvasFields, children));
        return *m_root;
    }

    /// By the name of its object, in the canvas that was spawned last.
    template <typename T = Engine::Transform>
    T& Get(std::string_view name) const
    {
        const Engine::Transform* found = m_root->GetTransform().FindDescendant(name);
        if (!found)
            throw std::invalid_argument(fmt::format("The canvas has no \"{}\".", name));
        return found->Owner().RequireComponent<T>();
    }

    // The distances of the two opposite corners are added, and their sum must stay under 0.02
    // pixels. This catches a wrong size as well as a wrong place.
    testing::AssertionResult LiesAt(std::string_view name, const Engine::Rect& expected) const
    {
        const Engine::Rect seen = ScreenRectOf(Get<Engine::RectTransform>(name));
        if (Engine::Distance(seen.Min(), expected.Min()) + Engine::Distance(seen.Max(), expected.Max()) < 0.02f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("{} lies at {}, {}, {} by {}", name, seen.x, seen.y, seen.width, seen.height);
    }

    void MoveMouse(Engine::Vector2 to)
    {
        Engine::Input::InjectMouseMove(to);
        RunFrames();
    }

    // The move is injected ahead of the button, so the press or release happens at the new place.
    void HoldMouse(Engine::Vector2 at, bool held = true)
    {
        Engine::Input::InjectMouseMove(at);
        Engine::Input::InjectMouseButton(held);
        RunFrames();
    }

    void ReleaseMouse(Engine::Vector2 at) { HoldMouse(at, false); }

    // Press and release each get a frame of their own.
    void Click(Engine::Vector2 at)
    {
        HoldMouse(at);
        ReleaseMouse(at);
    }

    // Both halves of the stroke are injected before any frame runs, unlike those of a click.
    void Stroke(Engine::Key key)
    {
        Engine::Input::InjectKey(key, true);
        Engine::Input::InjectKey(key, false);
        RunFrames(2);
    }

    Engine::SceneObject& m_input = Spawn(R"({"EventSystem": {"DragThreshold": 5}, "InputModule": {}})");
    Engine::SceneObject* m_root = nullptr;
};
