#pragma once

#include "core/Prelude.h"
#include "engine/canvas/CanvasScaler.h"

namespace View
{

/// Scales its canvas from the game's one reference size, so that the whole reference area fits a landscape screen.
class CustomCanvasScaler final : public Engine::CanvasScaler
{
public:
    /// Happens by itself whenever the screen changes size.
    void SetFixedParameters();

    void Awake() override;

private:
    void Update() override;

    Engine::Vector2Int m_prevScreenSize;
};

} // namespace View
