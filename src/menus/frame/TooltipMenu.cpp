/*
 * Shows a small panel beside a target element and closes it on a release outside. PreShowRoutine
 * stores the parameters that the later steps read, ShowRoutine places the panel and fades it in,
 * and HideRoutine puts the content away. Once no transition runs, OnUpdate watches for a dragged
 * target and an outside release. The target's handle may give null, so each use checks it first.
 */
#include "menus/frame/TooltipMenu.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/pointers/EventSystem.h"
#include "menus/frame/MenuOverlay.h"
#include "menus/frame/MenuSystem.h"
#include "ui/animation/RealTime.h"
#include "ui/layer/Binder.h"
#include "ui/layout/UiUtil.h"

namespace View
{

using Engine::Input;

REGISTER_COMPONENT(TooltipMenu);

void TooltipMenu::Describe(Fields& fields)
{
    ContentMenu::Describe(fields);
    fields("BackgroundOverlay", BackgroundOverlay);
    fields("PanelRoot", PanelRoot);
    fields.Handler("OnCloseButtonClicked", &TooltipMenu::OnCloseButtonClicked);
}

void TooltipMenu::OnAwake()
{
    BackgroundOverlay->SetTransparent(true);
}

Routine TooltipMenu::PreShowRoutine(MenuContentType contentType, std::any parameter)
{
    // Kept as a copy, since ShowRoutine and OnUpdate read it later. The cast throws if the
    // parameter holds another type.
    m_inputParams = std::any_cast<InputParameters>(parameter);
    if (const RectTransform* target = GetCenteredOnTm())
        m_lastTargetPosition = target->GetTransform().Position();
    // With a pivot at y 0 the area stands on its bottom edge; at y 1 it hangs from its top edge.
    ContentAreaTm->SetPivot({0.5f, m_inputParams.FlipArrow ? 1.0f : 0.0f});
    if (!m_inputParams.DimBackground)
        BackgroundOverlay->SetTransparent(true);

    TakeContent(contentType);
    Content().Owner().SetActive(true);
    Content().PreShow(*this, m_inputParams.MenuContentParams);
    co_return;
}

Routine TooltipMenu::ShowRoutine(MenuContentType, std::any)
{
    // Unseen for a frame, in which the content is laid out and gets its size.
    PanelRoot->SetAlpha(0.0f);
    co_yield NextFrame{};

    PlaceContent();
    if (m_inputParams.DimBackground)
        BackgroundOverlay->FadeToBlack(TransitionDurationIn, BackgroundAlpha);
    const auto fadeIn = [this](float progress) { PanelRoot->SetAlpha(progress); };
    co_yield RealTime::CountDown(TransitionDurationIn, fadeIn);
    PanelRoot->SetAlpha(1.0f);
    co_yield Content().Show(m_inputParams.MenuContentParams);
}

Routine TooltipMenu::HideRoutine(bool instant)
{
    // The panel vanishes at once; only the background fades, and an instant hide doesn't wait for
    // that.
    PanelRoot->SetAlpha(0.0f);
    if (!instant)
        BackgroundOverlay->FadeToTransparent(TransitionDurationOut);
    co_yield Content().Hide();
    while (!instant && BackgroundOverlay->IsAnimating())
        co_yield NextFrame{};
    PutContentAway();
}

void TooltipMenu::PlaceContent() const
{
    constexpr float Gap = 10.0f;
    constexpr float ScreenMargin = 25.0f;

    const RectTransform* target = GetCenteredOnTm();
    if (!target)
        return;
    RectTransform& panel = Content().RectTm();
    panel.GetTransform().SetPosition(target->GetTransform().Position());
    // Measured from the target's position: a target 80 high lifts the panel by 40 + 10 = 50.
    panel.SetAnchoredPosition(panel.AnchoredPosition() + Vector2(0.0f, target->Size().y / 2.0f + Gap));

    // Kept on the screen by its middle, though it stands on its pivot.
    const Vector2 toMiddle = (0.5f - panel.Pivot()) * panel.Size();
    // With pivot (0.5, 0) and size 200 x 100, toMiddle is (0, 50). The limit works on that middle
    // point, and the shift is then taken back. The caller's offset comes after the limit, so it
    // can carry the panel past the margin.
    panel.SetAnchoredPosition(panel.AnchoredPosition() + toMiddle);
    UiUtil::LimitToParentBounds(panel, *ContentAreaTm, ScreenMargin, ScreenMargin);
    panel.SetAnchoredPosition(panel.AnchoredPosition() - toMiddle + m_inputParams.AnchoredOffset);
}

void TooltipMenu::RefreshArrow(RectTransform& arrowRectTm, Vector2 arrowDefaultPosition) const
{
    const RectTransform* target = GetCenteredOnTm();
    if (!target)
        return;
    const RectTransform& panel = Content().RectTm();
    const bool flipped = m_inputParams.FlipArrow;
    // Taken in the panel's own space, so the arrow still meets the target after the screen limit
    // has pushed the panel sideways.
    const float x = panel.GetTransform().InverseTransformPoint(target->GetTransform().Position()).x;
    // Flipping mirrors the height: in a panel 100 high, a default y of -5 becomes 105.
    arrowRectTm.SetAnchoredPosition({x, flipped ? panel.Size().y - arrowDefaultPosition.y : arrowDefaultPosition.y});
    arrowRectTm.GetTransform().SetLocalRotation(Engine::Euler(0.0f, 0.0f, flipped ? 180.0f : 0.0f));
}

void TooltipMenu::OnUpdate(float)
{
    if (Binder::MenuSystem->InTransition() || !Binder::InputSystem->InputEnabled())
        return;
    HideWhenTargetIsDragged();
    if (Input::MouseUp() && !IsPointerOverContent())
        OnCloseButtonClicked();
}

void TooltipMenu::HideWhenTargetIsDragged()
{
    const RectTransform* target = GetCenteredOnTm();
    if (!target)
        return;
    const Vector3 position = target->GetTransform().Position();
    // Both are needed: a target that moves by itself, with nothing held, doesn't hide the content.
    // The menu stays open until a release outside the content.
    if (Input::MouseHeld() && !Engine::Approximately(position, m_lastTargetPosition))
    {
        BackgroundOverlay->SetTransparent(true);
        Content().Owner().SetActive(false);
    }
    m_lastTargetPosition = position;
}

bool TooltipMenu::IsPointerOverContent() const
{
    const Vector2 pointer = Binder::InputSystem->GetTouchOrMouseCurrentScreenPos();
    // The content's own object must be among the hits; a hit on a child alone doesn't count.
    return std::ranges::count(Engine::EventSystem::RaycastAll(pointer), &Content().Owner()) > 0;
}

} // namespace View
