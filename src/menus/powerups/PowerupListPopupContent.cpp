/*
 * Lists the powerups active in the running gameplay and explains one when it is tapped.
 * Reconstruct rebuilds the list from scratch before each showing: it releases the cells, then
 * reserves one for each active powerup that has no requirements.
 */
#include "menus/powerups/PowerupListPopupContent.h"

#include "content/powerups/ConfigPowerups.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/graphics/Image.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/Cells.h"
#include "menus/frame/MenuClicks.h"
#include "menus/powerups/PowerupIcon.h"
#include "menus/powerups/PowerupListCell.h"

namespace View
{
namespace
{

using Config::ConfigPowerups::GetPowerupTemplate;

void OnPowerupCellClicked(const PowerupListCell& cell)
{
    // The tooltip describes the root of the chain, whichever level the cell holds. Cells are
    // filled only when a gameplay exists, and the description below relies on it.
    const GameLogic::PowerupTemplate& root = GetPowerupTemplate(cell.PowerupType()).GetRootPowerup();
    TryExplain({.CenterOnTm = &RectTransform::Of(cell.PowerupIconBasic->Icons.front()->Owner())},
               {.Title = root.Name, .Text = root.GetFormattedDescription(*GameLogic::FindActiveGameplay(), false)});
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
    // Null outside a run; no cell is then reserved and the note for an empty list appears.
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
    // Resets the scroll on each showing, so the place where the player last left the list is not
    // kept.
    ScrollRect->SetNormalizedPosition({0.0f, 1.0f});
    co_return;
}

} // namespace View
