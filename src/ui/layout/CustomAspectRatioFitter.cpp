/*
 * Sets ratio and mode anew in each update.
 */
#include "ui/layout/CustomAspectRatioFitter.h"

#include "engine/runtime/Screen.h"

namespace View
{

REGISTER_COMPONENT(CustomAspectRatioFitter);

void CustomAspectRatioFitter::Update()
{
    const Engine::Vector2 screen = Engine::Screen::Size();
    // 1920 by 1080 gives 1.78 and becomes 1; 1080 by 2400 gives 0.45 and becomes 0.5625.
    SetAspectRatio(std::clamp(screen.x / screen.y, 9.0f / 16.0f, 1.0f));
    SetMode(Engine::AspectMode::FitInParent);
}

} // namespace View
