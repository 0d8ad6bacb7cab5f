/*
 * Shows one of five coloured backgrounds to match the button's state, and passes clicks on to the
 * callback given to Initialize.
 */
#include "menus/screens/CustomButton.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/controls/Button.h"

namespace View
{

REGISTER_COMPONENT(CustomButton);

void CustomButton::Describe(Fields& fields)
{
    fields("Button", Button);
    fields("BgDisabled", BgDisabled);
    fields("BgBlue", BgBlue);
    fields("BgGold", BgGold);
    fields("BgGreen", BgGreen);
    fields("BgRed", BgRed);
    fields("Notifier", Notifier);
    fields.Handler("OnClick", &CustomButton::OnClick);
}

// Can be called again at will: the new callback replaces the old one, even when it is the empty
// default. UNSPECIFIED matches no background, so all five are hidden.
void CustomButton::Initialize(State state, std::function<void(CustomButton&)> clickCallback)
{
    m_state = state;
    ClickCallback = std::move(clickCallback);
    BgDisabled->SetActive(state == State::Disabled);
    BgBlue->SetActive(state == State::Blue);
    BgGold->SetActive(state == State::Gold);
    BgGreen->SetActive(state == State::Green);
    BgRed->SetActive(state == State::Red);
    SetNotifierState(false);
}

void CustomButton::SetInteractable(bool interactable)
{
    Button->SetInteractable(interactable);
}

} // namespace View
