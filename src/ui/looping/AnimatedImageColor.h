#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Swings its object's image between two colours, on real time.
class AnimatedImageColor final : public Component
{
public:
    Color SourceColor = Colors::White;
    Color TargetColor = Colors::White.WithAlpha(0.0f);
    /// Radians a second.
    float WaveFrequency = 1.0f;
    float WaveOffset = 0.0f;

    Engine::Image& Image();

    void Describe(Fields& fields) override;

private:
    void Update() override;

    Handle<Engine::Image> m_image;
};

} // namespace View
