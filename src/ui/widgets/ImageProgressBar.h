#pragma once

#include "ui/Prelude.h"

#include <optional>

namespace Engine
{
class ParticleSystem;
}

namespace View
{

class AnimatedImageColor;
class AnimatedTextCounter;
class ShineSweepController;

/// A bar that is the fill of an image, and can make a show of being full. All but Fg may be left out.
class ImageProgressBar final : public Component
{
public:
    /// For `v2`: no second fill.
    static constexpr float NoSecondFill = -1.0f;

    Handle<Engine::Image> Bg;
    Handle<Engine::Image> Fg;
    /// A blinking second fill, such as a preview.
    Handle<AnimatedImageColor> Fg2;
    /// Rides on the end of the fill until the bar is full.
    Handle<Engine::Image> Tip;
    Handle<Engine::Image> Icon;
    Handle<ShineSweepController> ShineFx;
    Handle<Engine::ParticleSystem> BlingFx;

    // For the owner.
    Handle<Engine::Text> Text;
    Handle<Engine::Text> Text2;
    Handle<AnimatedTextCounter> AnimatedText;
    Handle<AnimatedTextCounter> AnimatedText2;

    bool IsVertical = false;
    std::shared_ptr<Engine::Sprite> FgSpriteWhenFull;
    bool LoopShineFxWhenFull = false;
    bool ShowIconWhenFull = false;
    bool ShowBlingFxWhenFull = false;

    /// Stops an animation.
    void SetNormalizedValue(float v, float v2 = NoSecondFill);
    float GetNormalizedValue() const;

    // On real time, and without the second fill. An inactive bar jumps to the target.
    void AnimateToNormalizedValue(float sourceV, float targetV, float duration, Easing::Function easingFunction,
                                  float delay);
    void AnimateToNormalizedValue(float targetV, float duration, Easing::Function easingFunction, float delay = 0.0f);
    void TestAnimation() { AnimateToNormalizedValue(1.0f, 2.0f, Easing::Function::LINEAR); }
    bool IsAnimating() const { return m_animationRoutine.IsRunning(); }

    void SetDefaultFgSprite(std::shared_ptr<Engine::Sprite> sprite);
    RectTransform& RectTm() { return Sibling(*this, m_rectTm); }

    void Describe(Fields& fields) override;

private:
    void Awake() override { Initialize(); }
    void OnDisable() override { StopRoutine(m_animationRoutine); }
    void Update() override;

    void Initialize();
    bool IsFull() const { return GetNormalizedValue() >= 1.0f; }
    void ShowFill(float v);
    void ShowSecondFill(float v2);
    void UpdateShine();
    void UpdateBling();
    Routine Animate(float sourceV, float targetV, float duration, Easing::Function easing, float delay);

    Handle<RectTransform> m_rectTm;
    RoutineHandle m_animationRoutine;
    std::shared_ptr<Engine::Sprite> m_origFgSprite;
    float m_nextShineFxPlayTimer = 0.0f;
    bool m_initialized = false;
    bool m_blingFxPlayed = false;
};

} // namespace View
