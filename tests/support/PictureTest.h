#pragma once

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

/// An engine with a screen of 100 by 100 pixels, for tests that look at what is drawn.
class PictureTest : public EngineTest
{
protected:
    PictureTest() { m_host.Size = {100, 100}; }

    static Engine::SceneObject& Spawn(std::string_view json)
    {
        return Engine::Instantiate(Engine::ParseTemplate(json));
    }

    /// Looks along +z at a black background. The origin is pixel (50, 50), and a unit is 10 pixels.
    static Engine::Camera& SpawnFlatCamera()
    {
        return Spawn(R"({"Position": [0, 0, -10], "Camera": {"Orthographic": true, "OrthographicSize": 5}})")
            .RequireComponent<Engine::Camera>();
    }

    void TakePicture() { m_picture = Engine::Graphics::CaptureScreen(); }
    Engine::Color ColorAt(int x, int y) const { return m_picture->GetPixel(x, y).ToColor(); }

    testing::AssertionResult Shows(int x, int y, const Engine::Color& expected) const
    {
        const Engine::Color seen = ColorAt(x, y);
        const Engine::Color off = seen - expected;
        if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= 0.02f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("({}, {}) is {:.2f} {:.2f} {:.2f} {:.2f}", x, y, seen.r, seen.g, seen.b, seen.a);
    }

    std::shared_ptr<Engine::Texture> m_picture;
};
