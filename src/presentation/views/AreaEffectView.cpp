/*
 * Moves a view smoothly with its area effect and animates its size. Attach comes first, as it
 * stores the area and the owner that the other calls use. A Scale call sets the two sizes and the
 * timer, LateUpdate carries the change on, and FinishScaling sets the exact end size and may give
 * the view back. Scaling goes on after Detach, so a view can shrink away without its area.
 */
#include "presentation/views/AreaEffectView.h"

#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/objects/AreaEffect.h"
#include "presentation/views/FixedStepMotion.h"
#include "presentation/views/GameplayView.h"

namespace View
{

REGISTER_COMPONENT(AreaEffectView);

void AreaEffectView::Attach(const GameLogic::AreaEffect& areaEffect, GameplayView& owner)
{
    m_areaEffect = &areaEffect;
    m_gameplayView = &owner;
    FixedStepMotion::Snap(GetTransform(), areaEffect);
}

void AreaEffectView::ScaleIn(bool animated, bool destroyAfterScaling)
{
    // The template has radius 1, so the radius is itself the scale: an area of radius 3 grows from
    // 1.5 to 3.
    const Vector3 full(m_areaEffect->Radius);
    Scale(full * MinScaleMultiplier, full, animated, destroyAfterScaling);
}

void AreaEffectView::ScaleOut(bool animated, bool destroyAfterScaling)
{
    Scale(Vector3(m_areaEffect->Radius * MinScaleMultiplier), animated, destroyAfterScaling);
}

void AreaEffectView::Scale(const Vector3& target, bool animated, bool destroyAfterScaling)
{
    Scale(GetTransform().LocalScale(), target, animated, destroyAfterScaling);
}

void AreaEffectView::Scale(const Vector3& source, const Vector3& target, bool animated, bool destroyAfterScaling)
{
    m_sourceScale = source;
    m_targetScale = target;
    m_destroyAfterScaling = destroyAfterScaling;
    if (!animated)
        return FinishScaling();
    // Squared lengths are enough to tell growing from shrinking. Equal sizes take the longer
    // scale-in time.
    m_scaleTimer.Reset(SqrLength(target) < SqrLength(source) ? ScaleOutDuration : ScaleInDuration);
    GetTransform().SetLocalScale(m_sourceScale);
}

void AreaEffectView::FinishScaling()
{
    m_scaleTimer.End();
    GetTransform().SetLocalScale(m_targetScale);
    // This must stay last, since the owner takes the view back here and it may be reused.
    if (m_destroyAfterScaling)
        m_gameplayView->DestroyView(*this);
}

void AreaEffectView::LateUpdate()
{
    // In a pause the steps go on while the two positions stand still: gliding would replay the last step for ever.
    if (m_areaEffect && !GameLogic::Binder::GameplaySystem->IsPaused)
        FixedStepMotion::Glide(GetTransform(), *m_areaEffect);

    if (!m_scaleTimer.HasTimeLeft())
        return;
    if (m_scaleTimer.Tick(Engine::Time::Delta()))
        return FinishScaling();
    const float progress = App::Easing::Apply(m_scaleTimer.GetProgressNormalized01(), ScaleEasing);
    GetTransform().SetLocalScale(Engine::Lerp(m_sourceScale, m_targetScale, progress));
}

} // namespace View
