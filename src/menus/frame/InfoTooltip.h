#pragma once

#include "menus/frame/MenuContent.h"

#include <optional>

namespace View
{

/// A tooltip's title and text.
class InfoTooltip final : public MenuContent
{
public:
    /// A colour that is left out is the template's.
    struct InputParameters
    {
        std::string Title{};
        std::optional<Color> TitleColor{};
        std::string Text{};
        std::optional<Color> TextColor{};
    };

    Handle<RectTransform> ArrowRectTm;
    Handle<Engine::Text> Title;
    Handle<Engine::Text> Text;

    MenuContentType ContentType() const override { return MenuContentType::InfoTooltip; }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnPreShow(const std::any& param) override;
    /// By now the panel has its place.
    Routine OnShow(std::any param) override;

    Vector2 m_arrowDefaultPosition;
    Color m_defaultTitleColor;
    Color m_defaultTextColor;
};

} // namespace View
