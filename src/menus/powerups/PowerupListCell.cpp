/*
 * Fills one cell of the powerup list with an icon and the stars reached so far. The star count
 * comes from the running gameplay, which must exist when Initialize is called.
 */
#include "menus/powerups/PowerupListCell.h"

#include "content/powerups/ConfigPowerups.h"
#include "engine/assets/Fields.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/powerups/PowerupIcon.h"
#include "menus/powerups/StarGrid.h"

namespace View
{

REGISTER_COMPONENT(PowerupListCell);

void PowerupListCell::Describe(Fields& fields)
{
    fields("PowerupIconBasic", PowerupIconBasic);
    fields("PowerupIconUnique", PowerupIconUnique);
    fields("StarGrid", StarGrid);
    fields.Handler("OnClick", &PowerupListCell::OnClick);
}

void PowerupListCell::Initialize(GameLogic::PowerupType type, Callback clickCallback)
{
    m_powerupType = type;
    ClickCallback = std::move(clickCallback);

    const GameLogic::PowerupTemplate& powerup = Config::ConfigPowerups::GetPowerupTemplate(type);
    // A tap on the icon is passed on to the cell's own OnClick, so the callback receives the cell
    // and can ask it for its type.
    PowerupIcon::ShowIn(*PowerupIconBasic, *PowerupIconUnique, powerup, [this](PowerupIcon&) { OnClick(); });
    StarGrid->Initialize(powerup.GetStarCountCurrent(*GameLogic::FindActiveGameplay()), powerup.GetStarCountMax(),
                         false);
}

} // namespace View
