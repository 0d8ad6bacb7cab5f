#pragma once

#include "core/Prelude.h"
#include "core/math/Easing.h"

#include <functional>
#include <optional>

namespace Engine
{
class RectTransform;
}

namespace App
{

class TransformAnimation;

/// What a task does to one property of its transform.
template <typename Value>
struct TweenStep
{
    Value Start;
    Value Target;
    bool Local = false;
    Easing::Function Shape{};
    std::shared_ptr<glm::bvec3> Axes = std::make_shared<glm::bvec3>(true);
};

/// One tween of one transform: up to four steps (position, anchored position, rotation, scale) that advance together
/// after a delay. Each starts from wherever the transform is on the first frame. Set it up once and reuse it through
/// Reset; changing it while it runs is refused.
class TransformAnimationTask
{
public:
    enum class DeltaTimeType
    {
        DeltaTime,
        FixedDeltaTime,
        UnscaledDeltaTime,
    };

    enum class TranslationAlgorithm
    {
        LINEAR,
        CATMULL_ROM,
        QUADRATIC_BEZIER,
        CUBIC_BEZIER,
        QUARTIC_BEZIER,
    };

    TransformAnimationTask(Transform& tm, float duration, float delay = 0.0f, DeltaTimeType dtType = {});

    /// The curve shapes every step in place of its easing. Its ends are pinned to 0 and 1, for the caller too.
    TransformAnimationTask(Transform& tm, Curve* animation, float duration, float delay = 0.0f,
                           DeltaTimeType dtType = {});

    /// Takes the preset's steps and times, and shares its axis masks; not its curve or callbacks.
    TransformAnimationTask(Transform& tm, const TransformAnimationTask& preset, DeltaTimeType dtType = {});

    void Translate(Vector3 target, bool locally, Easing::Function easing);
    void TranslateToAnchoredPos(Vector2 targetAnchoredPos, Easing::Function easing);
    /// The two outer points are offsets from the start and from the target.
    void TranslateWithCatmullRom(Vector3 target, bool locally, Vector3 catmullRomP0, Vector3 catmullRomP1,
                                 Easing::Function easing);
    void TranslateWithQuadraticBezier(Vector3 target, bool locally, Vector3 p1, Easing::Function easing);
    void TranslateWithCubicBezier(Vector3 target, bool locally, Vector3 p1, Vector3 p2, Easing::Function easing);
    void TranslateWithQuarticBezier(Vector3 target, bool locally, Vector3 p1, Vector3 p2, Vector3 p3,
                                    Easing::Function easing);
    /// Never overshoots.
    void Rotate(Quaternion target, bool locally, Easing::Function easing);
    /// By Euler angles, so whole turns count.
    void Rotate(Vector3 rotateBy, bool locally, Easing::Function easing);
    void Scale(Vector3 target, bool locally, Easing::Function easing);

    // An axis that is off is left alone. These and the targets below need their step.
    void SetTranslationAxises(bool x, bool y, bool z) { *m_translation.value().Axes = {x, y, z}; }
    void SetRotationAxises(bool x, bool y, bool z) { *m_rotation.value().Axes = {x, y, z}; }
    void SetScalingAxises(bool x, bool y, bool z) { *m_scaling.value().Axes = {x, y, z}; }

    Vector3 TargetPosition() const { return m_translation.value().Target; }
    Vector2 TargetAnchoredPosition() const { return m_translationAnchoredPosition.value().Target; }
    Quaternion TargetRotation() const { return m_rotation.value().Target; }
    Vector3 TargetScale() const { return m_scaling.value().Target; }

    // Only the last restores a delay that has run out.
    void Reset() { m_timer = 0.0f; }
    void Reset(float duration);
    void Reset(float duration, float delay, Easing::Function easingFunction);

    /// Advances by one frame.
    void Apply();

    /// Not a number for a task of no length.
    float Progress() const { return m_timer / m_duration; }
    bool Completed() const { return m_timer == m_duration && m_delay <= 0.0f; }
    float Duration() const { return m_duration; }

    static float GetDeltaTime(DeltaTimeType dtType);

    std::function<void(TransformAnimation&)> StartCallback;
    std::function<void(TransformAnimation&)> EndCallback;
    std::function<void(int id)> CancelCallback;

private:
    struct Translation : TweenStep<Vector3>
    {
        TranslationAlgorithm Algorithm{};
        std::array<Vector3, 3> ControlPoints;
    };

    struct Rotation : TweenStep<Quaternion>
    {
        /// Nothing when it turns toward Target.
        std::optional<Vector3> RotateBy;
    };

    /// Null, with an error logged, once the task has started.
    template <typename S>
    S* SetUp(std::optional<S>& step, bool locally, Easing::Function easing);
    void SetUpTranslation(Vector3 target, bool locally, Easing::Function easing, TranslationAlgorithm algorithm,
                          const std::array<Vector3, 3>& controlPoints);

    void ReadStartValues();
    Vector3 CurrentPosition() const;
    Quaternion CurrentRotation() const;
    Vector3 CurrentScale() const;

    float Eased(float progress, Easing::Function easing) const;
    Vector3 PointOnPath(float eased) const;
    void ApplyTranslation(float progress);
    void ApplyRotation(float progress);
    void ApplyScaling(float progress);

    Handle<Transform> m_transform;
    Handle<Engine::RectTransform> m_rectTransform;
    float m_timer = 0.0f;
    float m_duration;
    float m_delay;
    DeltaTimeType m_dtType;
    std::optional<Curve> m_animation;
    std::optional<Translation> m_translation;
    std::optional<TweenStep<Vector2>> m_translationAnchoredPosition;
    std::optional<Rotation> m_rotation;
    std::optional<TweenStep<Vector3>> m_scaling;
};

} // namespace App
