/*
 * Fills one card of a powerup choice and plays its entrance. Initialize sets up the header, texts,
 * icon, button and stars for a powerup type, and can be called again to reuse the card; Appear
 * then starts the animation. Both the description and the star count are read from the running
 * gameplay, so one must exist when Initialize is called.
 */
#include "menus/powerups/PowerupChoiceCell.h"

#include "content/powerups/ConfigPowerups.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/powerups/PowerupIcon.h"
#include "menus/powerups/StarGrid.h"
#include "ui/animation/MenuAnimations.h"

namespace View
{
namespace
{

constexpr float CellAnimationDuration = 0.19f;
constexpr float CellAnimationMoveDistance = 75.0f;
// OUT_BACK runs a little past the end and returns, so the panel overshoots its place before it
// settles.
constexpr Easing::Function CellAnimationEasing = Easing::Function::OUT_BACK;

} // namespace

REGISTER_COMPONENT(PowerupChoiceCell);

void PowerupChoiceCell::Describe(Fields& fields)
{
    fields("HeaderBasic", HeaderBasic);
    fields("HeaderUnique", HeaderUnique);
    fields("Title", Title);
    fields("Description", Description);
    fields("IconBasic", IconBasic);
    fields("IconUnique", IconUnique);
    fields("CanvasGroup", CanvasGroup);
    fields("SlidingPanel", SlidingPanel);
    fields("Button", Button);
    fields("StarGrid", StarGrid);
    fields.Handler("OnClick", &PowerupChoiceCell::OnClick);
}

void PowerupChoiceCell::Initialize(GameLogic::PowerupType type, bool interactable, Callback clickCallback)
{
    // Stops an entrance still running from the card's last use, which would go on moving the panel
    // under the new content.
    StopAllRoutines();
    m_powerupType = type;
    ClickCallback = std::move(clickCallback);

    const GameLogic::PowerupTemplate& powerup = Config::ConfigPowerups::GetPowerupTemplate(type);
    const GameLogic::ActiveGameplay& room = *GameLogic::FindActiveGameplay();
    HeaderBasic->SetActive(powerup.IsBasic());
    HeaderUnique->SetActive(powerup.IsUnique());
    Title->SetText(powerup.Name);
    Description->SetText(powerup.GetFormattedDescription(room, true));
    // No callback is given, so the icon takes no taps of its own and leaves them to the card.
    PowerupIcon::ShowIn(*IconBasic, *IconUnique, powerup);
    Button->SetInteractable(interactable);
    StarGrid->Initialize(powerup.GetStarCountCurrent(room), powerup.GetStarCountMax(), true);
}

void PowerupChoiceCell::Appear()
{
    // The two offsets passed below are opposite, (0, -75) and (0, 75), and so cancel out.
    const Vector2 above(0.0f, CellAnimationMoveDistance);
    StartRoutine(MenuAnimations::TranslateAndFadeIn(SlidingPanel, CanvasGroup, CellAnimationDuration, -above,
                                                    CellAnimationEasing, above));
}

} // namespace View
