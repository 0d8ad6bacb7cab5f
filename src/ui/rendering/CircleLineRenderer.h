#pragma once

#include "core/Prelude.h"

namespace Engine
{
class LineRenderer;
}

namespace View
{

/// Bends its object's line into a circle in the object's own xy plane.
class CircleLineRenderer final : public Component
{
public:
    static constexpr int MaxVertexCount = 512;

    int VertexCount = 128;
    float LineWidth = 0.1f;
    float Radius = 1.0f;

    /// Nothing changes until this is called.
    void Reconstruct();

    Engine::LineRenderer& LineRenderer() const;

    void Describe(Fields& fields) override;
};

} // namespace View
