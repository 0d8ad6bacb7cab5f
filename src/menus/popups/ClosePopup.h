#pragma once

#include "menus/frame/MenuSystem.h"
#include "ui/layer/Binder.h"

namespace View
{

/// What a popup's closing button does. A click during a menu change is ignored.
inline void TryClosePopup()
{
    if (!Binder::MenuSystem->InTransition())
        Binder::MenuSystem->ReturnToPreviousMenu();
}

} // namespace View
