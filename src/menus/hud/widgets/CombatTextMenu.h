#pragma once

#include "core/tweening/TransformAnimation.h"
#include "ui/Prelude.h"

#include <any>

namespace Engine
{
class Shadow;
}

namespace View
{

/// One text that rises and fades over the fight, such as a damage number. It runs on real time; the HUD pools them.
class CombatTextMenu final : public Component
{
public:
    enum class AnimationMode
    {
        Upwards,
        UpwardWithBounce,
        /// Thrown out at a random tilt, and pulled back.
        Fan,
        /// Starts again in place whenever a new text is pushed to it.
        Stacked,
    };

    static constexpr float StackedTimeWindowSeconds = 0.25f;
    static constexpr float FanSpawnXOffset = 100.0f;
    static constexpr float FanArcDegrees = 15.0f;
    static constexpr float FanMaxScale = 2.0f;
    static constexpr float FanSpeedDeceleration = 3000.0f;
    static constexpr Easing::Function FanScaleUpEasing = Easing::Function::WEIGHTED_AVERAGE;
    static constexpr Easing::Function FanScaleDownEasing = Easing::Function::LINEAR;
    static constexpr Easing::Function FanFadeoutEasing = Easing::Function::IN_BACK;

    Handle<Engine::Text> Text;
    Handle<Engine::Shadow> Shadow;
    Handle<Engine::CanvasGroup> CanvasGroup;

    std::function<void(CombatTextMenu&)> EndCallback;
    // For the caller; hiding clears them.
    std::any PayloadObject;
    std::int64_t PayloadValue = 0;

    void OnInstantiate();
    void SetText(std::string_view text) const;
    void SetFontSize(int size) const;
    void SetColor(const Color& color) const;

    /// `speed` is in canvas units a second.
    void Show(float duration, float speed, AnimationMode mode);
    void Hide();
    void CleanUpForReuse();

    /// Free to be used again.
    bool IsHidden() const { return m_isHidden; }
    bool IsAnimating() const { return m_mainRoutine.IsRunning(); }
    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

    bool IsStackedWindowOpen() const { return m_stackedTimer <= StackedTimeWindowSeconds; }
    /// The latest push wins.
    void PushToStacked(std::string text) { m_stackedQueue = std::move(text); }

    void Describe(Fields& fields) override;

private:
    void SetShown(bool shown);
    /// Tweens from that scale to 1. With a duration it bounces; without, it pops.
    void Grow(float fromScale, std::optional<float> bounceDuration = {});
    void Rise(float speed, float progress) const;
    void Finish();

    Routine Upwards(float duration, float speed, bool bounces);
    Routine Fan(float duration, float speed);
    Routine Stacked(float duration, float speed);

    App::TransformAnimation* m_ta = nullptr;
    App::TransformAnimation::Task m_taTask;
    App::TransformAnimation::Task m_bounceTaTask;
    RoutineHandle m_mainRoutine;
    std::optional<std::string> m_stackedQueue;
    float m_stackedTimer = 0.0f;
    bool m_isHidden = false;
};

} // namespace View
