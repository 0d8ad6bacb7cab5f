/*
 * Shows and hides popups by moving overlay, panel and content together. ShowRoutine and
 * HideRoutine fix the order, and call RevealPanel and DismissPanel for the part that differs:
 * PopupMenu switches its panel on and off, while TechMenu fades it. TechMenu also holds a
 * requirement on the input system, which it gives up after hiding.
 */
#include "menus/frame/PopupMenu.h"

#include "content/ConfigUi.h"
#include "core/tweening/TransformAnimation.h"
#include "engine/assets/Fields.h"
#include "menus/frame/MenuOverlay.h"
#include "ui/animation/CanvasGroupAlphaFading.h"
#include "ui/layer/Binder.h"
#include "ui/layer/InputSystem.h"

namespace View
{
namespace
{

using namespace Config::ConfigUi;

void RequireOfInput(InputSystem::Requirement requirement)
{
    Binder::InputSystem->SetInputRequirement(InputSystem::Layer::TechPopup, requirement);
}

} // namespace

REGISTER_COMPONENT(PopupMenu);
REGISTER_COMPONENT(TechMenu);

void PopupMenu::Describe(Fields& fields)
{
    ContentMenu::Describe(fields);
    fields("BackgroundOverlay", BackgroundOverlay);
    fields("PanelRoot", PanelRoot);
}

void PopupMenu::OnAwake()
{
    m_panelTransformAnimation = &PanelRoot->Owner().AddComponent<App::TransformAnimation>();
    BackgroundOverlay->SetTransparent(true);
}

Routine PopupMenu::ShowRoutine(MenuContentType, std::any parameter)
{
    // The panel starts from MenuTransitionScale each time, since hiding leaves it at 0. Scaling,
    // fading and the content's own showing then run side by side.
    PanelRoot->GetTransform().SetLocalScale(Vector3(MenuTransitionScale));
    ScalePanelTo(1.0f, MenuTransitionDurationIn);
    BackgroundOverlay->FadeToBlack(MenuTransitionDurationIn, MenuBackgroundAlpha);
    RevealPanel();

    co_yield Content().Show(parameter);
    while (IsFading())
        co_yield NextFrame{};
}

Routine PopupMenu::HideRoutine(bool instant)
{
    if (instant)
    {
        BackgroundOverlay->SetTransparent(true);
        RunAtOnce(Content().Hide());
    }
    else
    {
        BackgroundOverlay->FadeToTransparent(MenuTransitionDurationOut);
        // The content finishes hiding before the panel is dismissed, while the overlay is already
        // fading.
        co_yield Content().Hide();
        DismissPanel();
        // HasTasks covers the scaling that TechMenu's DismissPanel starts.
        while (IsFading() || m_panelTransformAnimation->HasTasks())
            co_yield NextFrame{};
    }
    PanelRoot->GetTransform().SetLocalScale(Vector3(0.0f));
    PutContentAway();
}

void PopupMenu::RevealPanel()
{
    PanelRoot->SetTransparent(false);
}

void PopupMenu::DismissPanel()
{
    PanelRoot->SetTransparent(true);
}

void PopupMenu::ScalePanelTo(float scale, float duration)
{
    using App::TransformAnimationTask;
    // Unscaled time keeps the panel moving while the game's time is stopped.
    auto task = std::make_shared<TransformAnimationTask>(PanelRoot->GetTransform(), duration, 0.0f,
                                                         TransformAnimationTask::DeltaTimeType::UnscaledDeltaTime);
    task->Scale(Vector3(scale), true, MenuEasingOut);
    m_panelTransformAnimation->AddTask(std::move(task));
}

bool PopupMenu::IsFading() const
{
    return BackgroundOverlay->IsAnimating() || PanelRoot->IsAnimating();
}

Routine TechMenu::ShowRoutine(MenuContentType contentType, std::any parameter)
{
    co_yield PopupMenu::ShowRoutine(contentType, parameter);
    RequireOfInput(InputSystem::Requirement::MustBeEnabled);
}

Routine TechMenu::HideRoutine(bool instant)
{
    co_yield PopupMenu::HideRoutine(instant);
    // Given up after the hiding, so that input stays on until the panel is gone.
    RequireOfInput(InputSystem::Requirement::Neutral);
}

void TechMenu::OnUpdate(float)
{
    // Set again on each update, so that a different requirement put on this layer meanwhile does
    // not last.
    RequireOfInput(InputSystem::Requirement::MustBeEnabled);
}

void TechMenu::RevealPanel()
{
    // Made transparent first, so that the fade has a start to rise from.
    PanelRoot->SetTransparent(true);
    PanelRoot->AnimateToBlack(MenuTransitionDurationIn);
}

void TechMenu::DismissPanel()
{
    PanelRoot->AnimateToTransparent(MenuTransitionDurationOut);
    ScalePanelTo(MenuTransitionScale, MenuTransitionDurationOut);
}

} // namespace View
