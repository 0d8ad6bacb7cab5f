#pragma once

#include "ui/Prelude.h"

namespace View
{

class CustomCanvasScaler;

/// Covers the bands above and below the reference area on a screen that is narrower than it.
class ScreenLetterboxer final : public Component
{
public:
    Handle<Engine::Canvas> Canvas;
    Handle<CustomCanvasScaler> CanvasScaler;
    Handle<Engine::Image> BgTop;
    Handle<Engine::Image> BgBottom;

    /// Happens by itself whenever the screen changes size.
    void Reset();

    void Describe(Fields& fields) override;

private:
    void Update() override;

    Engine::Vector2Int m_prevScreenSize;
};

} // namespace View
