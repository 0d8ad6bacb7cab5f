#pragma once

#include "menus/frame/InfoTooltip.h"
#include "menus/frame/TooltipMenu.h"

// What buttons do to the menus. Each ignores a click that comes while the menus are changing.
namespace View
{

void TryOpenPopup(MenuContentType content, std::any parameter = {});
void TryClosePopup();
/// Closes the tooltip instead when it points at that target already.
void TryExplain(TooltipMenu::InputParameters placement, InfoTooltip::InputParameters words);

} // namespace View
