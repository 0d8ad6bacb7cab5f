/*
 * Declares a popup with two texts and one button, whose content comes entirely from the
 * InputParameters given when it is shown.
 */
#pragma once

#include "menus/frame/MenuContent.h"
#include "ui/Prelude.h"

#include <string>

namespace View
{

/// Announces something that the player can now do.
class FeatureUnlockPopupContent final : public MenuContent
{
public:
    // Has to arrive in the std::any as exactly this type, or OnPreShow throws.
    struct InputParameters
    {
        std::string Title;
        std::string Description;
    };

    Handle<Engine::Text> Title;
    Handle<Engine::Text> Description;

    MenuContentType ContentType() const override { return MenuContentType::FeatureUnlockPopupContent; }
    void OnOkButtonClicked();

    void Describe(Fields& fields) override;

private:
    void OnPreShow(const std::any& parameter) override;
};

} // namespace View
