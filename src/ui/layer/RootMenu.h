#pragma once

#include "core/Prelude.h"

namespace View
{

/// Marks a full-screen canvas: the splash, the menus, the HUDs and the transition overlay.
class RootMenu : public Component
{
};

} // namespace View
