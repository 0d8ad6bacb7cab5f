/*
 * Fills a tooltip's title and text and has its arrow placed by the hosting TooltipMenu. OnAwake
 * saves the template's colours and arrow position before any showing changes them.
 */
#include "menus/frame/InfoTooltip.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/text/Text.h"
#include "menus/frame/TooltipMenu.h"

namespace View
{
namespace
{

void Write(Engine::Text& label, const std::string& text, const Color& color)
{
    label.SetText(text);
    label.SetColor(color);
    // An empty line would still take its room in the panel.
    label.Owner().SetActive(!text.empty());
}

} // namespace

REGISTER_COMPONENT(InfoTooltip);

void InfoTooltip::Describe(Fields& fields)
{
    fields("ArrowRectTm", ArrowRectTm);
    fields("Title", Title);
    fields("Text", Text);
}

void InfoTooltip::OnAwake()
{
    m_arrowDefaultPosition = ArrowRectTm->AnchoredPosition();
    m_defaultTitleColor = Title->GetColor();
    m_defaultTextColor = Text->GetColor();
}

void InfoTooltip::OnPreShow(const std::any& param)
{
    const auto& parameters = std::any_cast<const InputParameters&>(param);
    // The colour is written even when none is given, or a red title would stay red for the next
    // tooltip.
    Write(*Title, parameters.Title, parameters.TitleColor.value_or(m_defaultTitleColor));
    Write(*Text, parameters.Text, parameters.TextColor.value_or(m_defaultTextColor));
}

Routine InfoTooltip::OnShow(std::any)
{
    // The reference cast throws if the host is any other kind of menu.
    dynamic_cast<TooltipMenu&>(*m_contentMenu).RefreshArrow(*ArrowRectTm, m_arrowDefaultPosition);
    co_return;
}

} // namespace View
