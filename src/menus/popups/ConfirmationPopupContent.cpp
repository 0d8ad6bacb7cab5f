/*
 * Fills a two-button popup from the parameters it is shown with and passes the chosen answer to
 * its callback. OnPreShow also registers a back key listener, which OnCleanup removes, so the two
 * calls must stay paired.
 */
#include "menus/popups/ConfirmationPopupContent.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/text/Text.h"
#include "menus/frame/MenuClicks.h"
#include "menus/frame/MenuSystem.h"
#include "ui/layer/Binder.h"
#include "ui/layer/InputSystem.h"

namespace View
{

REGISTER_COMPONENT(ConfirmationPopupContent);

void ConfirmationPopupContent::Describe(Fields& fields)
{
    fields("Title", Title);
    fields("DescriptionText", DescriptionText);
    fields("LeftButtonText", LeftButtonText);
    fields("RightButtonText", RightButtonText);
    fields.Handler("OnLeftButtonClicked", &ConfirmationPopupContent::OnLeftButtonClicked);
    fields.Handler("OnRightButtonClicked", &ConfirmationPopupContent::OnRightButtonClicked);
}

void ConfirmationPopupContent::OnPreShow(const std::any& parameter)
{
    // Kept as a copy, because the buttons and the back listener read it after this call has
    // returned. A parameter of another type makes the cast throw.
    m_inputParameters = std::any_cast<const InputParameters&>(parameter);
    Title->SetText(m_inputParameters.TitleText);
    DescriptionText->SetText(m_inputParameters.DescriptionText);
    LeftButtonText->SetText(m_inputParameters.LeftButtonText);
    RightButtonText->SetText(m_inputParameters.RightButtonText);
    Binder::InputSystem->PushBackNavigationListener(
        [this] { m_inputParameters.NavigateBackEqualsToLeftButton ? OnLeftButtonClicked() : OnRightButtonClicked(); });
}

void ConfirmationPopupContent::OnCleanup()
{
    Binder::InputSystem->PopBackNavigationListener();
}

void ConfirmationPopupContent::Answer(const std::function<void()>& callback)
{
    // TryClosePopup checks for a running transition itself; the callback branch has to do so on
    // its own.
    if (!callback)
        TryClosePopup();
    else if (!Binder::MenuSystem->InTransition())
        Notify(callback);
}

} // namespace View
