#pragma once

#include "core/Prelude.h"

namespace View
{

/// Hands the room's mood to the shaders each time the camera on its object is about to draw.
class CustomShaderParameters final : public Component
{
public:
    /// Where the hero stands; his lamp hangs above that.
    Vector3 HeroLightWorldPos;
    /// The room's yaw in degrees. The sun turns with it, so that it shines from the same side of the screen.
    float Yaw = 0.0f;

private:
    void Awake() override;
    void Publish();
};

} // namespace View
