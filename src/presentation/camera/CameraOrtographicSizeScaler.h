#pragma once

#include "core/Prelude.h"

namespace Engine
{
class Camera;
}

namespace View
{

/// Keeps the width that an orthographic camera sees the same on every shape of screen.
class CameraOrtographicSizeScaler final : public Component
{
public:
    float RefenceAspectRatio = 16.0f / 9.0f;
    /// The camera's size at the reference aspect ratio.
    float ReferenceOrtographicSize = 7.68f;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    Engine::Camera* m_camera = nullptr;
    Engine::Vector2Int m_activePixelSize;
};

} // namespace View
