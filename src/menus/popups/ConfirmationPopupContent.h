#pragma once

#include "menus/frame/MenuContent.h"
#include "ui/Prelude.h"

#include <string>

namespace View
{

/// A question with two answers. While it is open, the back key gives one of them.
class ConfirmationPopupContent final : public MenuContent
{
public:
    struct InputParameters
    {
        std::string TitleText;
        std::string DescriptionText;
        std::string LeftButtonText;
        std::string RightButtonText;
        // An answer without a callback closes the popup. One with a callback leaves that to the callback.
        std::function<void()> LeftButtonCallback;
        std::function<void()> RightButtonCallback;
        bool NavigateBackEqualsToLeftButton = false;
    };

    Handle<Engine::Text> Title;
    Handle<Engine::Text> DescriptionText;
    Handle<Engine::Text> LeftButtonText;
    Handle<Engine::Text> RightButtonText;

    MenuContentType ContentType() const override { return MenuContentType::ConfirmationPopupContent; }
    void OnLeftButtonClicked() { Answer(m_inputParameters.LeftButtonCallback); }
    void OnRightButtonClicked() { Answer(m_inputParameters.RightButtonCallback); }

    void Describe(Fields& fields) override;

private:
    void OnPreShow(const std::any& parameter) override;
    void OnCleanup() override;
    static void Answer(const std::function<void()>& callback);

    InputParameters m_inputParameters;
};

} // namespace View
