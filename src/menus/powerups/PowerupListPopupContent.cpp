#include "menus/powerups/PowerupListPopupContent.h"

#include "content/powerups/ConfigPowerups.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/graphics/Image.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/InfoTooltip.h"
#include "menus/frame/MenuSystem.h"
#include "menus/frame/TooltipMenu.h"
#include "menus/hud/Cells.h"
#include "menus/popups/ClosePopup.h"
#include "menus/powerups/PowerupIcon.h"
#include "menus/powerups/PowerupListCell.h"
#include "ui/layer/Binder.h"

namespace View
{
namespace
{

using Config::ConfigPowerups::GetPowerupTemplate;

void OnPowerupCellClicked(const PowerupListCell& cell)
{
    if (Binder::MenuSystem->InTransition())
        return;
    const GameLogic::PowerupTemplate& root = GetPowerupTemplate(cell.PowerupType()).GetRootPowerup();
    const InfoTooltip::InputParameters explanation{
        .Title = root.Name, .Text = root.GetFormattedDescription(*GameLogic::FindActiveGameplay(), false)};
    const TooltipMenu::InputParameters tooltip{.CenterOnTm =
                                                   &RectTransform::Of(cell.PowerupIconBasic->Icons.front()->Owner()),
                                               .MenuContentParams = explanation};
    Binder::MenuSystem->TransitionToMenu(MenuType::TooltipMenu, MenuContentType::InfoTooltip, tooltip);
}

} // namespace

REGISTER_COMPONENT(PowerupListPopupContent);

void PowerupListPopupContent::Describe(Fields& fields)
{
    fields("ScrollRect", ScrollRect);
    fields("PowerupCellPrototype", PowerupCellPrototype);
    fields("EmptyNote", EmptyNote);
    fields.Handler("OnCloseClicked", &PowerupListPopupContent::OnCloseClicked);
}

void PowerupListPopupContent::OnCloseClicked()
{
    TryClosePopup();
}

void PowerupListPopupContent::Reconstruct()
{
    Cells::ReleaseAll(m_powerupCells);
    const GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    for (const GameLogic::PowerupType type : Config::ConfigPowerups::AllPowerupsSorted())
    {
        // The later levels of a chain show as the stars of its first.
        if (room && room->IsPowerupActive(type) && GetPowerupTemplate(type).Requirements.empty())
            Cells::Reserve(m_powerupCells, *PowerupCellPrototype).Initialize(type, OnPowerupCellClicked);
    }
    EmptyNote->SetActive(std::ranges::none_of(m_powerupCells, Cells::IsInUse));
}

Routine PowerupListPopupContent::OnShow(std::any)
{
    ScrollRect->SetNormalizedPosition({0.0f, 1.0f});
    co_return;
}

} // namespace View
