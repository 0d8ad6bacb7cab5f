/*
 * Turns clicks into requests to Binder::MenuSystem, asking InTransition() first so that a click
 * during a change is dropped without the warning a refused request logs.
 */
#include "menus/frame/MenuClicks.h"

#include "menus/frame/MenuSystem.h"
#include "ui/layer/Binder.h"

namespace View
{

void TryOpenPopup(MenuContentType content, std::any parameter)
{
    if (!Binder::MenuSystem->InTransition())
        Binder::MenuSystem->TransitionToMenu(MenuType::PopupMenu, content, std::move(parameter));
}

void TryClosePopup()
{
    if (!Binder::MenuSystem->InTransition())
        Binder::MenuSystem->ReturnToPreviousMenu();
}

void TryExplain(TooltipMenu::InputParameters placement, InfoTooltip::InputParameters words)
{
    // The text travels inside the placement, because a menu request carries a single parameter.
    placement.MenuContentParams = std::move(words);
    if (!Binder::MenuSystem->InTransition())
        Binder::MenuSystem->TransitionToMenu(MenuType::TooltipMenu, MenuContentType::InfoTooltip, std::move(placement));
}

} // namespace View
