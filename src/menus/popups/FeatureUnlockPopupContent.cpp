/*
 * Copies a title and a description into the popup's texts before it is shown, and closes it when
 * the OK button is clicked.
 */
#include "menus/popups/FeatureUnlockPopupContent.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/text/Text.h"
#include "menus/frame/MenuClicks.h"

namespace View
{

REGISTER_COMPONENT(FeatureUnlockPopupContent);

void FeatureUnlockPopupContent::Describe(Fields& fields)
{
    fields("Title", Title);
    fields("Description", Description);
    fields.Handler("OnOkButtonClicked", &FeatureUnlockPopupContent::OnOkButtonClicked);
}

void FeatureUnlockPopupContent::OnPreShow(const std::any& parameter)
{
    // A reference is enough, as nothing reads the parameter after this call.
    const auto& news = std::any_cast<const InputParameters&>(parameter);
    Title->SetText(news.Title);
    Description->SetText(news.Description);
}

void FeatureUnlockPopupContent::OnOkButtonClicked()
{
    TryClosePopup();
}

} // namespace View
