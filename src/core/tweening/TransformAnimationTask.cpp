#include "core/tweening/TransformAnimationTask.h"

#include "core/extensions/AnimationCurveExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/logging/Logger.h"
#include "core/math/MathUtil.h"
#include "engine/canvas/RectTransform.h"

namespace App
{
namespace
{

constexpr Logger ViewLog(LogChannel::View);

} // namespace

TransformAnimationTask::TransformAnimationTask(Transform& tm, float duration, float delay, DeltaTimeType dtType)
    : m_transform(&tm),
      m_rectTransform(tm.Owner().GetComponent<Engine::RectTransform>()),
      m_duration(duration),
      m_delay(delay),
      m_dtType(dtType)
{
}

TransformAnimationTask::TransformAnimationTask(Transform& tm, Curve* animation, float duration, float delay,
                                               DeltaTimeType dtType)
    : TransformAnimationTask(tm, duration, delay, dtType)
{
    if (!animation)
        ViewLog.Error("Animation was null!");
    else if (animation->Keys().size() < 2)
        ViewLog.Error("Animation had less than two keyframes!");
    if (!animation || animation->Keys().empty())
        return;

    AnimationCurveExtensions::SnapKeyToValue(*animation, 0, 0.0f);
    AnimationCurveExtensions::SnapKeyToValue(*animation, AnimationCurveExtensions::LastIndex(*animation), 1.0f);
    m_animation = *animation;
}

TransformAnimationTask::TransformAnimationTask(Transform& tm, const TransformAnimationTask& preset,
                                               DeltaTimeType dtType)
    : TransformAnimationTask(tm, preset.m_duration, preset.m_delay, dtType)
{
    m_translation = preset.m_translation;
    m_translationAnchoredPosition = preset.m_translationAnchoredPosition;
    m_rotation = preset.m_rotation;
    m_scaling = preset.m_scaling;
}

template <typename S>
S* TransformAnimationTask::SetUp(std::optional<S>& step, bool locally, Easing::Function easing)
{
    if (m_timer > 0.0f)
    {
        ViewLog.Error("Cannot modify task after it has been started!");
        return nullptr;
    }
    if (!step)
        step = S{};
    step->Local = locally;
    step->Shape = easing;
    return &*step;
}

void TransformAnimationTask::SetUpTranslation(Vector3 target, bool locally, Easing::Function easing,
                                              TranslationAlgorithm algorithm,
                                              const std::array<Vector3, 3>& controlPoints)
{
    if (Translation* step = SetUp(m_translation, locally, easing))
    {
        step->Target = target;
        step->Algorithm = algorithm;
        step->ControlPoints = controlPoints;
    }
}

void TransformAnimationTask::Translate(Vector3 target, bool locally, Easing::Function easing)
{
    SetUpTranslation(target, locally, easing, TranslationAlgorithm::LINEAR, {});
}

void TransformAnimationTask::TranslateToAnchoredPos(Vector2 targetAnchoredPos, Easing::Function easing)
{
    if (!m_rectTransform)
        ViewLog.Error("No rectangle transform was specified before attempting to translate to anchored position!");
    else if (auto* step = SetUp(m_translationAnchoredPosition, true, easing))
        step->Target = targetAnchoredPos;
}

void TransformAnimationTask::TranslateWithCatmullRom(Vector3 target, bool locally, Vector3 catmullRomP0,
                                                     Vector3 catmullRomP1, Easing::Function easing)
{
    SetUpTranslation(target, locally, easing, TranslationAlgorithm::CATMULL_ROM, {catmullRomP0, catmullRomP1});
}

void TransformAnimationTask::TranslateWithQuadraticBezier(Vector3 target, bool locally, Vector3 p1,
                                                          Easing::Function easing)
{
    SetUpTranslation(target, locally, easing, TranslationAlgorithm::QUADRATIC_BEZIER, {p1});
}

void TransformAnimationTask::TranslateWithCubicBezier(Vector3 target, bool locally, Vector3 p1, Vector3 p2,
                                                      Easing::Function easing)
{
    SetUpTranslation(target, locally, easing, TranslationAlgorithm::CUBIC_BEZIER, {p1, p2});
}

void TransformAnimationTask::TranslateWithQuarticBezier(Vector3 target, bool locally, Vector3 p1, Vector3 p2,
                                                        Vector3 p3, Easing::Function easing)
{
    SetUpTranslation(target, locally, easing, TranslationAlgorithm::QUARTIC_BEZIER, {p1, p2, p3});
}

void TransformAnimationTask::Rotate(Quaternion target, bool locally, Easing::Function easing)
{
    if (Rotation* step = SetUp(m_rotation, locally, easing))
    {
        step->Target = target;
        step->RotateBy.reset();
    }
}

void TransformAnimationTask::Rotate(Vector3 rotateBy, bool locally, Easing::Function easing)
{
    if (Rotation* step = SetUp(m_rotation, locally, easing))
        step->RotateBy = rotateBy;
}

void TransformAnimationTask::Scale(Vector3 target, bool locally, Easing::Function easing)
{
    if (auto* step = SetUp(m_scaling, locally, easing))
        step->Target = target;
}

void TransformAnimationTask::Reset(float duration)
{
    Reset();
    m_duration = duration;
}

void TransformAnimationTask::Reset(float duration, float delay, Easing::Function easingFunction)
{
    Reset(duration);
    m_delay = delay;
    const auto reshape = [&](auto&... steps) { ((steps ? void(steps->Shape = easingFunction) : void()), ...); };
    reshape(m_translation, m_translationAnchoredPosition, m_rotation, m_scaling);
}

float TransformAnimationTask::GetDeltaTime(DeltaTimeType dtType)
{
    switch (dtType)
    {
    case DeltaTimeType::DeltaTime: return Engine::Time::Delta();
    case DeltaTimeType::FixedDeltaTime: return Engine::Time::FixedDelta();
    case DeltaTimeType::UnscaledDeltaTime: return Engine::Time::UnscaledDelta();
    }
    return Engine::Time::MaximumDelta();
}

void TransformAnimationTask::Apply()
{
    float advance = GetDeltaTime(m_dtType);
    if (m_delay > 0.0f)
    {
        m_delay -= advance;
        if (m_delay > 0.0f)
            return;
        // On top of the whole frame, not in its place.
        advance -= std::exchange(m_delay, 0.0f);
    }
    if (m_timer == 0.0f)
        ReadStartValues();
    m_timer = std::min(m_timer + advance, m_duration);

    const float progress = m_duration <= 0.0f ? 1.0f : Engine::Clamp01(Progress());
    if (m_translation)
        ApplyTranslation(progress);
    if (const auto& step = m_translationAnchoredPosition)
        m_rectTransform->SetAnchoredPosition(
            Engine::LerpUnclamped(step->Start, step->Target, Eased(progress, step->Shape)));
    if (m_rotation)
        ApplyRotation(progress);
    if (m_scaling)
        ApplyScaling(progress);
}

void TransformAnimationTask::ReadStartValues()
{
    if (m_translation)
        m_translation->Start = CurrentPosition();
    if (m_translationAnchoredPosition)
        m_translationAnchoredPosition->Start = m_rectTransform->AnchoredPosition();
    if (m_rotation)
        m_rotation->Start = CurrentRotation();
    if (m_scaling)
        m_scaling->Start = CurrentScale();
}

Vector3 TransformAnimationTask::CurrentPosition() const
{
    return m_translation->Local ? m_transform->LocalPosition() : m_transform->Position();
}

Quaternion TransformAnimationTask::CurrentRotation() const
{
    return m_rotation->Local ? m_transform->LocalRotation() : m_transform->Rotation();
}

Vector3 TransformAnimationTask::CurrentScale() const
{
    return m_scaling->Local ? m_transform->LocalScale() : m_transform->WorldScale();
}

float TransformAnimationTask::Eased(float progress, Easing::Function easing) const
{
    return m_animation ? AnimationCurveExtensions::GetValueAt(*m_animation, progress) : Easing::Apply(progress, easing);
}

Vector3 TransformAnimationTask::PointOnPath(float eased) const
{
    const Vector3& start = m_translation->Start;
    const Vector3& target = m_translation->Target;
    const auto& [cp0, cp1, cp2] = m_translation->ControlPoints;
    switch (m_translation->Algorithm)
    {
    case TranslationAlgorithm::CATMULL_ROM:
        return MathUtil::CatmullRom(eased, start + cp0, start, target, target + cp1);
    case TranslationAlgorithm::QUADRATIC_BEZIER: return MathUtil::QuadraticBezier(eased, start, cp0, target);
    case TranslationAlgorithm::CUBIC_BEZIER: return MathUtil::CubicBezier(eased, start, cp0, cp1, target);
    case TranslationAlgorithm::QUARTIC_BEZIER: return MathUtil::QuarticBezier(eased, start, cp0, cp1, cp2, target);
    case TranslationAlgorithm::LINEAR: break;
    }
    return Engine::LerpUnclamped(start, target, eased);
}

void TransformAnimationTask::ApplyTranslation(float progress)
{
    const Translation& step = *m_translation;
    const Vector3 position = glm::mix(CurrentPosition(), PointOnPath(Eased(progress, step.Shape)), *step.Axes);
    if (step.Local)
        m_transform->SetLocalPosition(position);
    else
        m_transform->SetPosition(position);
}

void TransformAnimationTask::ApplyRotation(float progress)
{
    const Rotation& step = *m_rotation;
    const float eased = Eased(progress, step.Shape);
    const Quaternion unmasked = step.RotateBy ? Engine::Euler(Engine::EulerAngles(step.Start) + eased * *step.RotateBy)
                                              : Engine::Lerp(step.Start, step.Target, eased);
    const Quaternion rotation =
        Engine::Euler(glm::mix(Engine::EulerAngles(CurrentRotation()), Engine::EulerAngles(unmasked), *step.Axes));
    if (step.Local)
        m_transform->SetLocalRotation(rotation);
    else
        m_transform->SetRotation(rotation);
}

void TransformAnimationTask::ApplyScaling(float progress)
{
    const TweenStep<Vector3>& step = *m_scaling;
    const Vector3 unmasked = Engine::LerpUnclamped(step.Start, step.Target, Eased(progress, step.Shape));
    const Vector3 scale = glm::mix(CurrentScale(), unmasked, *step.Axes);
    if (step.Local)
        m_transform->SetLocalScale(scale);
    else
        TransformExtensions::SetWorldScale(*m_transform, scale);
}

} // namespace App
