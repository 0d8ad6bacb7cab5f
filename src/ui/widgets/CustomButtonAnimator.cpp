/*
 * Works once, on waking: the shared data is read into the fields of the button on the same object,
 * which then plays the press itself.
 */
#include "ui/widgets/CustomButtonAnimator.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/controls/Button.h"

namespace View
{

REGISTER_COMPONENT(CustomButtonAnimator);

Engine::Button& CustomButtonAnimator::Button() const
{
    return Owner().RequireComponent<Engine::Button>();
}

void CustomButtonAnimator::Awake()
{
    Fields::Of(Button()).Read(Engine::Assets::LoadData("Animations/MenuButton"), {});
    Button().SetNavigable(false);
}

} // namespace View
