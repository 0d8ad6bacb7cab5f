#pragma once

#include "ui/Prelude.h"

#include <optional>

namespace Engine
{
class Slider;
}

namespace View
{

/// Eases its object's slider toward a value, on real time. An inactive bar jumps there.
class AnimatedProgressBar : public Component
{
public:
    Easing::Function DefaultEasing = Easing::Function::LINEAR;
    /// For the owner.
    Handle<Engine::Image> ForegroundImage;

    virtual void AnimateToNormalizedValue(float sourceV, float targetV, float duration,
                                          std::optional<Easing::Function> easingFunction, float delay);
    virtual void AnimateToNormalizedValue(float targetV, float duration,
                                          std::optional<Easing::Function> easingFunction = {}, float delay = 0.0f);
    virtual float GetNormalizedValue() const;
    /// Stops an animation.
    virtual void SetNormalizedValue(float v);

    void TestAnimation() { AnimateToNormalizedValue(0.0f, 1.0f, 2.0f, std::nullopt, 0.0f); }

    bool Animating() const { return m_animationRoutine.IsRunning(); }
    Engine::Slider& Slider() const;

    void Describe(Fields& fields) override;
    void OnDisable() override;

private:
    Routine Animate(float sourceV, float targetV, float duration, Easing::Function easing, float delay);

    mutable Handle<Engine::Slider> m_slider;
    RoutineHandle m_animationRoutine;
    /// Set until the animation has reached it.
    std::optional<float> m_pendingTarget;
};

} // namespace View
