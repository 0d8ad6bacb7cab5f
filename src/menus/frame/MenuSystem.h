#pragma once

#include "menus/frame/Menu.h"
#include "ui/layer/InputSystem.h"

namespace View
{

class MenuAvatarScene;

struct MenuTransitionOptions
{
    /// Real seconds, which count as part of the transition.
    float Delay = 0.0f;
    bool CloseTopmostActiveMenu = false;
    bool CloseTopmostTooltipMenu = true;
    /// Skips the animations of whatever closes.
    bool Instant = false;
    std::optional<int> OverrideSortingOrder{};
    /// Counts only together with CloseTopmostActiveMenu.
    bool CloseSecondTopmostActiveMenu = false;
};

/// The only way to open and close menus. It keeps the open ones on a stack and makes one change at a time, on real
/// time. A request that comes during a change is dropped with a warning; those that must not be lost wait their turn.
/// A handle is empty for a request that was dropped, or that was over at once.
class MenuSystem final : public Component, public IMenuInputRules
{
public:
    static constexpr std::string_view FullName = "View.MenuSystem";

    void Initialize();

    bool InTransition() const { return m_inTransition; }
    /// Nothing is open, and nothing is opening or closing.
    bool IsSettled() const { return !m_inTransition && m_activeMenuStack.empty(); }

    /// A menu of the same kind on top closes first. Asking again for the tooltip that is open closes it.
    RoutineHandle TransitionToMenu(MenuType menuType, MenuContentType menuContentType = MenuContentType::NONE,
                                   std::any parameter = {}, const MenuTransitionOptions& options = {});

    /// Closes the topmost menu or, given a content, all above that content but never the last. With
    /// `closeTooltipMenu`, a tooltip on top does not count: it closes together with the menu under it.
    RoutineHandle ReturnToPreviousMenu(bool closeTooltipMenu = true, std::function<void()> postReturnAction = {},
                                       MenuContentType targetContent = MenuContentType::NONE, bool instant = false);
    RoutineHandle ReturnToPreviousMenu(MenuContentType targetContent)
    {
        return ReturnToPreviousMenu(true, {}, targetContent);
    }

    // These wait their turn.
    RoutineHandle WaitAndTransitionToNewMenu(MenuType menuType, MenuContentType menuContentType,
                                             std::any parameter = {});
    RoutineHandle WaitAndCloseAllMenus();
    RoutineHandle CloseAllMenusAndTransitionToNewMenu(MenuType menuType, MenuContentType menuContentType,
                                                      std::any parameter = {});
    /// Raises no events.
    RoutineHandle InstantCloseAllMenus();
    RoutineHandle InstantCloseAllMenusAndTransitionToNewMenu(MenuType menuType, MenuContentType menuContentType,
                                                             std::any parameter = {});
    /// Until something else is on top.
    RoutineHandle WaitForMenuToBeClosed(MenuType menuType);

    // These raise no events, and do not mind a running change.
    Routine PopMenu(bool instant);
    void InstantPopAllActiveMenus();

    void EditorReturnToPreviousMenu();

    /// Null for NONE.
    Menu* GetSharedMenuObject(MenuType menuType) const;

    // A menu is on the stack from the end of its showing until its hiding begins. Null or NONE where there is none.
    Menu* GetTopmostActiveMenu() const { return FromTop(0); }
    Menu* GetSecondTopmostMenu() const { return FromTop(1); }
    Menu* GetThirdTopmostMenu() const { return FromTop(2); }
    MenuType GetTopmostActiveMenuType() const;
    MenuContentType GetTopmostActiveMenuContentType() const;
    int GetActiveMenuStackSize() const { return static_cast<int>(m_activeMenuStack.size()); }
    bool IsMenuTypeInActiveStack(MenuType menuType) const;
    bool IsMenuContentTypeInActiveStack(MenuContentType menuContentType) const;

    bool InputShouldBeDisabledBetweenTransition(MenuType sourceMenuType, MenuType targetMenuType) const override;
    bool InputShouldBeDisabledBetweenTransition(const Menu* sourceMenu, const Menu* targetMenu) const override;

    /// Draws the menus, the HUDs and the transition overlay.
    Engine::Camera& MenuCamera() const { return *m_menuCamera; }
    View::MenuAvatarScene& MenuAvatarScene() const { return *m_menuAvatarScene; }

private:
    void Awake() override;

    Menu* FromTop(std::size_t depth) const;
    bool IsTooltipOnTop() const { return GetTopmostActiveMenuType() == MenuType::TooltipMenu; }
    bool TogglesOpenTooltip(MenuType menuType, const std::any& parameter) const;
    bool RefusesRequest(std::string_view request) const;

    Routine TransitionRoutine(MenuType menuType, MenuContentType contentType, std::any parameter,
                              MenuTransitionOptions options);
    Routine CloseBeforeTransition(MenuType menuType, MenuTransitionOptions options);
    Routine MakeWayFor(const Menu* target, MenuTransitionOptions options);
    Routine PushMenu(Menu& menu, MenuContentType contentType, std::any parameter, std::optional<int> sortingOrder);
    Routine ReturnRoutine(bool closeTooltipMenu, bool instant, MenuContentType targetContent = MenuContentType::NONE);
    Routine PopTowards(MenuContentType targetContent, bool instant);
    Routine Pop(bool instant);

    Routine AwaitTurn() const;
    Routine AwaitClosed(MenuType menuType) const;
    Routine CloseAllRoutine(bool instant);
    Routine ThenOpen(Routine first, MenuType menuType, MenuContentType contentType, std::any parameter);

    Handle<Engine::Camera> m_menuCamera;
    Handle<View::MenuAvatarScene> m_menuAvatarScene;
    std::vector<Menu*> m_menus;
    std::vector<Menu*> m_activeMenuStack;
    bool m_inTransition = false;
};

} // namespace View
