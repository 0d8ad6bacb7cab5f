#pragma once

#include "core/Prelude.h"
#include "ui/layer/MenuContentType.h"
#include "ui/layer/MenuType.h"

namespace View
{

class Menu;

namespace Events
{
using MenuChangeStarted = Event<MenuType /*source*/, MenuContentType, MenuType /*target*/, MenuContentType>;
/// Either may be null.
using MenuChanged = Event<Menu* /*source*/, Menu* /*target*/>;
using MenuShowStarted = Event<MenuType>;
using NavigateBack = Event<>;
using PlayerGameplayInput = Event<>;
} // namespace Events

/// The view layer's events.
class EventBus
{
public:
    Events::MenuChangeStarted OnMenuChangeStarted;
    Events::MenuChanged OnMenuChanged;
    Events::MenuShowStarted OnMenuShowStarted;
    /// The back key, when no listener took it. It comes also while input is off.
    Events::NavigateBack OnNavigateBack;
    /// The player touched a stick or a skill button.
    Events::PlayerGameplayInput OnPlayerGameplayInput;

    void MenuChangeStarted(MenuType sourceMenuType, MenuContentType sourceMenuContentType, MenuType targetMenuType,
                           MenuContentType targetMenuContentType) const
    {
        OnMenuChangeStarted.Raise(sourceMenuType, sourceMenuContentType, targetMenuType, targetMenuContentType);
    }

    void MenuChanged(Menu* sourceMenu, Menu* targetMenu) const { OnMenuChanged.Raise(sourceMenu, targetMenu); }
    void MenuShowStarted(MenuType targetMenuType) const { OnMenuShowStarted.Raise(targetMenuType); }
    void NavigateBack() const { OnNavigateBack.Raise(); }
    void PlayerGameplayInput() const { OnPlayerGameplayInput.Raise(); }
};

} // namespace View
