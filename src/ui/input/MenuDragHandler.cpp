/*
 * Registers the component, whose whole behaviour is inline in its header.
 */
#include "ui/input/MenuDragHandler.h"

namespace View
{

REGISTER_COMPONENT(MenuDragHandler);

} // namespace View
