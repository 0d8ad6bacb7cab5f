/*
 * Registers the component; its handlers are all inline in the header.
 */
#include "ui/input/PointerInputController.h"

namespace View
{

REGISTER_COMPONENT(PointerInputController);

} // namespace View
