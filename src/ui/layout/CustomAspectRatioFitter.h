#pragma once

#include "engine/canvas/layout/AspectRatioFitter.h"

namespace View
{

/// Fits its rect into the parent at the screen's shape, but no narrower than 9:16 and no wider than square.
class CustomAspectRatioFitter final : public Engine::AspectRatioFitter
{
private:
    void Update() override;
};

} // namespace View
