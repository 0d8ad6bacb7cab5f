#pragma once

#include "core/random/MinMax.h"

namespace Engine
{
class Renderer;
}

namespace GameLogic
{

/// Something small and flat that is strewn over the floor.
class Decal final : public Component
{
public:
    App::MinMax ScaleRange{1.0f, 1.0f};

    /// Gathers the renderers.
    void Initialize();

    /// Of the renderers, where they were at the last calculation.
    const Engine::Bounds& Bounds() const { return m_bounds; }
    void CalculateBounds();

    void Describe(Fields& fields) override;

private:
    std::vector<Engine::Renderer*> m_renderers;
    Engine::Bounds m_bounds;
};

} // namespace GameLogic
