/*
 * Waits out transitions and whatever menu covers the prompt, then closes the prompt if it is on
 * top. With no prompt in the stack, it closes nothing.
 */
#include "menus/tutorials/TutorialRoutine.h"

#include "menus/frame/MenuSystem.h"
#include "ui/layer/Binder.h"

namespace View
{

Routine TutorialRoutine::WaitAndCloseTutorialMenu()
{
    MenuSystem& menus = *Binder::MenuSystem;
    const auto isBuried = [&]
    {
        return menus.IsMenuTypeInActiveStack(MenuType::TutorialMenu) &&
               menus.GetTopmostActiveMenuType() != MenuType::TutorialMenu;
    };
    while (menus.InTransition() || isBuried())
        co_yield NextFrame{};
    if (menus.GetTopmostActiveMenuType() == MenuType::TutorialMenu)
        menus.ReturnToPreviousMenu();
}

} // namespace View
