#pragma once

#include "menus/frame/MenuContent.h"
#include "ui/Prelude.h"

namespace View
{

class IconWithText;

/// Offers energy for watching a video, if there is one and the day's limit allows it as the popup opens.
class EnergyPopupContent final : public MenuContent
{
public:
    Handle<IconWithText> EnergyValue;
    Handle<Engine::Text> DescriptionText;
    Handle<SceneObject> AdWatchButton;
    Handle<SceneObject> AdUnavailablePrompt;

    MenuContentType ContentType() const override { return MenuContentType::EnergyPopupContent; }
    void OnAdButtonClicked();
    void OnCloseButtonClicked();

    void Describe(Fields& fields) override;

private:
    void OnPreShow(const std::any& parameter) override;
};

} // namespace View
