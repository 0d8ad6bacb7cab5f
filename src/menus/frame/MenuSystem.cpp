/*
 * Opens and closes menus as routines over a stack of Menu pointers, the topmost last. Awake makes
 * one object per menu type, Initialize then hands them the camera, and opening a menu puts that
 * shared object on the stack. TransitionRoutine closes what is in the way and pushes the target,
 * while ReturnRoutine pops. Both raise m_inTransition for their change and lower it before
 * MenuChanged, so listeners can make a new request. The waiting variants poll that flag frame by
 * frame before they start.
 */
#include "menus/frame/MenuSystem.h"

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "menus/frame/TooltipMenu.h"
#include "presentation/preview/MenuAvatarScene.h"
#include "ui/animation/RealTime.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"

#include <fmt/format.h>

namespace View
{
namespace
{

constexpr float MenuCameraDepth = 5.0f;
// Out of sight of the arena, and of each other.
constexpr Vector3 MenusPosition{0.0f, 200.0f, 0.0f};
constexpr Vector3 AvatarScenePosition{999.0f, 999.0f, 0.0f};

MenuType TypeOf(const Menu* menu)
{
    return menu ? menu->GetMenuType() : MenuType::NONE;
}

MenuContentType ContentOf(const Menu* menu)
{
    return menu ? menu->ActiveContentType() : MenuContentType::NONE;
}

// Holds both arguments by value, since they must outlive the call that starts it. The action runs
// after ReturnRoutine has lowered m_inTransition, so it can open another menu.
Routine Then(Routine routine, std::function<void()> action)
{
    co_yield std::move(routine);
    Notify(action);
}

} // namespace

void MenuSystem::Awake()
{
    const auto instantiate = [this](std::string_view name) -> SceneObject&
    { return Engine::Instantiate(Engine::LoadTemplate(fmt::format("Prefabs/Ui/{}", name)), &GetTransform()); };

    m_menuCamera = &instantiate("MenuCamera").RequireComponent<Engine::Camera>();
    m_menuCamera->SetDepth(MenuCameraDepth);

    m_menuAvatarScene = &Engine::CreateObject("MenuAvatarScene", &GetTransform()).AddComponent<View::MenuAvatarScene>();
    m_menuAvatarScene->GetTransform().SetPosition(AvatarScenePosition);

    for (const auto& [type, name] : Engine::EnumEntries<MenuType>)
    {
        if (type != MenuType::NONE)
            m_menus.emplace_back(&instantiate(name).RequireComponent<Menu>())->SetCanvasesEnabled(false);
    }
}

void MenuSystem::Initialize()
{
    for (Menu* menu : m_menus)
        menu->Initialize(*m_menuCamera);
    GetTransform().SetLocalPosition(MenusPosition);
    Binder::InputSystem->FollowMenus(*this);
}

RoutineHandle MenuSystem::TransitionToMenu(MenuType menuType, MenuContentType menuContentType, std::any parameter,
                                           const MenuTransitionOptions& options)
{
    if (RefusesRequest("TransitionToMenu"))
        return {};
    // The return is asked with false because the tooltip is itself the topmost menu: with true,
    // the menu under it would close as well.
    if (TogglesOpenTooltip(menuType, parameter))
        return ReturnToPreviousMenu(false);
    return StartRoutine(TransitionRoutine(menuType, menuContentType, std::move(parameter), options));
}

RoutineHandle MenuSystem::ReturnToPreviousMenu(bool closeTooltipMenu, std::function<void()> postReturnAction,
                                               MenuContentType targetContent, bool instant)
{
    if (RefusesRequest("ReturnToPreviousMenu"))
        return {};
    return StartRoutine(Then(ReturnRoutine(closeTooltipMenu, instant, targetContent), std::move(postReturnAction)));
}

void MenuSystem::EditorReturnToPreviousMenu()
{
    if (!m_inTransition)
        ReturnToPreviousMenu();
}

bool MenuSystem::RefusesRequest(std::string_view request) const
{
    if (m_inTransition)
        Binder::Log->Warning(fmt::format("Menu transition already ongoing, skipping new {}()", request));
    return m_inTransition;
}

bool MenuSystem::TogglesOpenTooltip(MenuType menuType, const std::any& parameter) const
{
    // The downcast below rests on this check. The any_cast throws if a tooltip request carries
    // anything but a TooltipMenu::InputParameters, which shows up here only when a tooltip is
    // already open.
    if (menuType != MenuType::TooltipMenu || !IsTooltipOnTop())
        return false;
    const auto& open = static_cast<const TooltipMenu&>(*GetTopmostActiveMenu());
    return std::any_cast<const TooltipMenu::InputParameters&>(parameter).CenterOnTm == open.GetCenteredOnTm();
}

Routine MenuSystem::TransitionRoutine(MenuType menuType, MenuContentType contentType, std::any parameter,
                                      MenuTransitionOptions options)
{
    // The early closings raise and lower m_inTransition themselves. Were it raised before them, it
    // would be down again while the target is shown.
    co_yield CloseBeforeTransition(menuType, options);
    m_inTransition = true;
    co_yield RealTime::Delay(options.Delay);

    Menu* source = GetTopmostActiveMenu();
    Menu* target = GetSharedMenuObject(menuType);
    Binder::EventBus->MenuChangeStarted(TypeOf(source), ContentOf(source), menuType, contentType);
    co_yield MakeWayFor(target, options);
    // Without a target, MakeWayFor has already closed the topmost menu, and the rest go at once
    // with no events of their own.
    if (target)
        co_yield PushMenu(*target, contentType, parameter, options.OverrideSortingOrder);
    else
        InstantPopAllActiveMenus();

    m_inTransition = false;
    Binder::EventBus->MenuChanged(source, target);
}

// These are returns of their own, each with its events.
Routine MenuSystem::CloseBeforeTransition(MenuType menuType, MenuTransitionOptions options)
{
    if (m_activeMenuStack.empty())
        co_return;

    if (options.CloseTopmostActiveMenu)
    {
        // With true, a tooltip and the menu under it count as one closing. From [A, B, Tooltip],
        // the first return leaves [A] and the second leaves nothing.
        co_yield ReturnRoutine(true, options.Instant);
        if (options.CloseSecondTopmostActiveMenu)
            co_yield ReturnRoutine(true, options.Instant);
    }
    else if (menuType != MenuType::TooltipMenu)
    {
        if (options.CloseTopmostTooltipMenu && IsTooltipOnTop())
            co_yield ReturnRoutine(false, options.Instant);
        // There is one object per type, so a menu cannot be stacked on itself. Opening a popup
        // over [A, Popup, Tooltip] closes the tooltip above, then the old popup here, and the new
        // showing lands on [A].
        if (!m_activeMenuStack.empty() && GetTopmostActiveMenuType() == menuType)
            co_yield ReturnRoutine(true, options.Instant);
    }
}

// Raises no events, since TransitionRoutine reports the change as a whole. An overlay leaves the
// menu below in place, while another kind replaces the topmost one: C opened over [A, B] gives [A,
// C].
Routine MenuSystem::MakeWayFor(const Menu* target, MenuTransitionOptions options)
{
    if (IsTooltipOnTop() && TypeOf(target) == MenuType::TooltipMenu)
    {
        // The open tooltip and the new one are the same object, so it must be fully hidden before
        // it is shown again.
        RunAtOnce(PopMenu(true));
        co_return;
    }
    if (IsTooltipOnTop() && options.CloseTopmostTooltipMenu)
        co_yield Pop(options.Instant);
    if (!target || !target->IsOverlayMenu())
        co_yield Pop(options.Instant);
}

Routine MenuSystem::PushMenu(Menu& menu, MenuContentType contentType, std::any parameter,
                             std::optional<int> sortingOrder)
{
    if (sortingOrder)
        menu.OverrideSortingOrder(*sortingOrder);
    // Runs while the canvases are still off, so the content is prepared before it can be seen. The
    // parameter is not moved from, because ShowRoutine needs it too.
    co_yield menu.PreShowRoutine(contentType, parameter);

    menu.SetCanvasesEnabled(true);
    menu.SetRaycasterEnabled(true);
    Binder::EventBus->MenuShowStarted(menu.GetMenuType());
    co_yield menu.ShowRoutine(contentType, parameter);
    // Added last: until the showing ends, GetTopmostActiveMenu still gives the menu below.
    m_activeMenuStack.push_back(&menu);
}

Routine MenuSystem::ReturnRoutine(bool closeTooltipMenu, bool instant, MenuContentType targetContent)
{
    m_inTransition = true;
    // This pop raises no events and comes before source is read, so the events name the menu under
    // the tooltip. [A, Tooltip] ends empty with closeTooltipMenu, and as [A] without it.
    if (closeTooltipMenu && IsTooltipOnTop())
        co_yield Pop(instant);

    Menu* source = GetTopmostActiveMenu();
    if (m_activeMenuStack.size() < 2)
    {
        Binder::EventBus->MenuChangeStarted(TypeOf(source), ContentOf(source), MenuType::NONE, MenuContentType::NONE);
        co_yield Pop(instant);
    }
    else
    {
        co_yield PopTowards(targetContent, instant);
        GetTopmostActiveMenu()->Refresh();
    }

    m_inTransition = false;
    Binder::EventBus->MenuChanged(source, GetTopmostActiveMenu());
}

// The loop needs a second menu, so the bottom one stays even if no menu has the wanted content.
// Going back to B in [A, B, C, D] closes D and C, and both start events name D as the source.
// Nothing closes if that content is on top already.
Routine MenuSystem::PopTowards(MenuContentType targetContent, bool instant)
{
    const Menu* source = GetTopmostActiveMenu();
    const bool justOne = targetContent == MenuContentType::NONE;
    while (const Menu* next = GetSecondTopmostMenu())
    {
        if (!justOne && GetTopmostActiveMenuContentType() == targetContent)
            break;
        Binder::EventBus->MenuChangeStarted(TypeOf(source), ContentOf(source), TypeOf(next), ContentOf(next));
        co_yield Pop(instant);
        if (justOne)
            break;
    }
}

Routine MenuSystem::Pop(bool instant)
{
    if (instant)
        RunAtOnce(PopMenu(true));
    else
        co_yield PopMenu(false);
}

Routine MenuSystem::PopMenu(bool instant)
{
    Menu* menu = GetTopmostActiveMenu();
    if (!menu)
        co_return;
    // Leaves the stack before it hides, so lookups already see the menu below. The raycaster goes
    // off before the hiding and the canvases after it, so the animation is seen but takes no
    // clicks.
    m_activeMenuStack.pop_back();
    menu->SetRaycasterEnabled(false);
    co_yield menu->HideRoutine(instant);
    menu->SetCanvasesEnabled(false);
    menu->ResetSortingOrder();
}

void MenuSystem::InstantPopAllActiveMenus()
{
    // Counted first, since a menu's farewell may open another.
    for (int open = GetActiveMenuStackSize(); open > 0; --open)
        RunAtOnce(PopMenu(true));
}

RoutineHandle MenuSystem::WaitAndTransitionToNewMenu(MenuType menuType, MenuContentType menuContentType,
                                                     std::any parameter)
{
    return StartRoutine(ThenOpen(AwaitTurn(), menuType, menuContentType, std::move(parameter)));
}

RoutineHandle MenuSystem::WaitAndCloseAllMenus()
{
    return StartRoutine(CloseAllRoutine(false));
}

RoutineHandle MenuSystem::CloseAllMenusAndTransitionToNewMenu(MenuType menuType, MenuContentType menuContentType,
                                                              std::any parameter)
{
    return StartRoutine(ThenOpen(CloseAllRoutine(false), menuType, menuContentType, std::move(parameter)));
}

RoutineHandle MenuSystem::InstantCloseAllMenus()
{
    return StartRoutine(CloseAllRoutine(true));
}

RoutineHandle MenuSystem::InstantCloseAllMenusAndTransitionToNewMenu(MenuType menuType, MenuContentType menuContentType,
                                                                     std::any parameter)
{
    return StartRoutine(ThenOpen(CloseAllRoutine(true), menuType, menuContentType, std::move(parameter)));
}

RoutineHandle MenuSystem::WaitForMenuToBeClosed(MenuType menuType)
{
    return StartRoutine(AwaitClosed(menuType));
}

Routine MenuSystem::AwaitTurn() const
{
    while (m_inTransition)
        co_yield NextFrame{};
}

Routine MenuSystem::AwaitClosed(MenuType menuType) const
{
    // A menu leaves the stack as its hiding begins, so the flag is needed as well to wait for the
    // end of the animation.
    while (m_inTransition || GetTopmostActiveMenuType() == menuType)
        co_yield NextFrame{};
}

Routine MenuSystem::CloseAllRoutine(bool instant)
{
    co_yield AwaitTurn();
    if (instant)
        InstantPopAllActiveMenus();
    // Three open menus take three returns here, tooltips included, each with its events. The wait
    // after each lets a change started by a listener finish, and the loop then closes what that
    // opened too.
    while (!instant && !m_activeMenuStack.empty())
    {
        co_yield ReturnRoutine(false, false);
        co_yield AwaitTurn();
    }
}

Routine MenuSystem::ThenOpen(Routine first, MenuType menuType, MenuContentType contentType, std::any parameter)
{
    co_yield std::move(first);
    // This is an ordinary request, so it is still dropped with a warning if another change has
    // started since the wait ended.
    const RoutineHandle opening = TransitionToMenu(menuType, contentType, std::move(parameter));
    co_yield opening;
}

Menu* MenuSystem::GetSharedMenuObject(MenuType menuType) const
{
    const auto found = std::ranges::find(m_menus, menuType, TypeOf);
    return found == m_menus.end() ? nullptr : *found;
}

Menu* MenuSystem::FromTop(std::size_t depth) const
{
    // Depth 0 is the last element: with three open, depth 1 gives index 1. The bounds test comes
    // first because the unsigned subtraction would wrap around.
    return depth < m_activeMenuStack.size() ? m_activeMenuStack[m_activeMenuStack.size() - 1 - depth] : nullptr;
}

MenuType MenuSystem::GetTopmostActiveMenuType() const
{
    return TypeOf(GetTopmostActiveMenu());
}

MenuContentType MenuSystem::GetTopmostActiveMenuContentType() const
{
    return ContentOf(GetTopmostActiveMenu());
}

bool MenuSystem::IsMenuTypeInActiveStack(MenuType menuType) const
{
    return std::ranges::count(m_activeMenuStack, menuType, TypeOf) > 0;
}

bool MenuSystem::IsMenuContentTypeInActiveStack(MenuContentType menuContentType) const
{
    return std::ranges::count(m_activeMenuStack, menuContentType, ContentOf) > 0;
}

bool MenuSystem::InputShouldBeDisabledBetweenTransition(MenuType sourceMenuType, MenuType targetMenuType) const
{
    return InputShouldBeDisabledBetweenTransition(GetSharedMenuObject(sourceMenuType),
                                                  GetSharedMenuObject(targetMenuType));
}

bool MenuSystem::InputShouldBeDisabledBetweenTransition(const Menu* sourceMenu, const Menu* targetMenu) const
{
    const auto asksForIt = [](const Menu* menu) { return menu && menu->DisableInputDuringTransition(); };
    // With neither menu there is nobody to ask, and the answer is yes. If one is missing, the
    // other decides alone.
    return asksForIt(sourceMenu) || asksForIt(targetMenu) || (!sourceMenu && !targetMenu);
}

} // namespace View
