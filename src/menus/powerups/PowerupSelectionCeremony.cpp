/*
 * Offers a few powerup cards while gameplay is paused, and activates the one that is clicked. Open
 * sends the input parameters through the menu system to OnPreShow, which pauses, draws the offer
 * and fills the cards while they are still invisible. OnShow then starts dealing them one by one.
 * A click activates the powerup, tells the caller and goes back, and OnCleanup ends the pause if
 * this menu began it.
 */
#include "menus/powerups/PowerupSelectionCeremony.h"

#include "core/random/Picks.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/Cells.h"
#include "menus/frame/CeremonyMenu.h"
#include "menus/frame/MenuClicks.h"
#include "menus/frame/MenuSystem.h"
#include "menus/powerups/PowerupChoiceCell.h"
#include "menus/powerups/PowerupOffer.h"
#include "ui/layer/Binder.h"
#include "ui/widgets/IconWithText.h"

namespace View
{
namespace
{

constexpr int PrewarmedCards = 3;
constexpr float DelayBeforeFirstCard = 0.2f;
constexpr float DelayAfterLastCard = 0.05f;

} // namespace

REGISTER_COMPONENT(PowerupSelectionCeremony);

void PowerupSelectionCeremony::Describe(Fields& fields)
{
    fields("Banderoll", Banderoll);
    fields("ChoiceCellPrototype", ChoiceCellPrototype);
    fields("PowerupListButton", PowerupListButton);
    fields.Handler("OnPowerupListClicked", &PowerupSelectionCeremony::OnPowerupListClicked);
}

RoutineHandle PowerupSelectionCeremony::Open(InputParameters parameters)
{
    return Binder::MenuSystem->WaitAndTransitionToNewMenu(
        MenuType::CeremonyMenu, MenuContentType::PowerupSelectionCeremony,
        CeremonyMenu::InputParameters{.CeremonyPayload = std::move(parameters)});
}

void PowerupSelectionCeremony::OnAwake()
{
    ChoiceCellPrototype->SetActive(false);
    for (int i = 0; i < PrewarmedCards; ++i)
        Cells::Add(m_choiceCells, *ChoiceCellPrototype);
}

void PowerupSelectionCeremony::OnPreShow(const std::any& param)
{
    // Without a parameter the defaults hold: an offer that is not for starters, and no callback.
    m_ip = param.has_value() ? std::any_cast<InputParameters>(param) : InputParameters{};
    // Remembers whether the gameplay was already paused, so that OnCleanup leaves such a pause in
    // place.
    m_gameplayWasPausedOnEntry = std::exchange(GameLogic::Binder::GameplaySystem->IsPaused, true);
    PowerupListButton->SetActive(false);

    GameLogic::ActiveGameplay& room = *GameLogic::FindActiveGameplay();
    PowerupOffer::Powerups offer = PowerupOffer::Draw(m_ip.IsStarter, room.PowerupDropCycleIdx, room, *room.Random);
    // Only the order of the cards changes here, with the engine's random source instead of the
    // room's. Starters keep the order in which they were drawn.
    if (!m_ip.IsStarter)
        App::LangUtil::Shuffle(offer, *Binder::EngineRandom);

    Cells::ReleaseAll(m_choiceCells);
    for (const GameLogic::PowerupType type : offer)
    {
        PowerupChoiceCell& card = Cells::Reserve(m_choiceCells, *ChoiceCellPrototype);
        card.Initialize(type, false, std::bind_front(&PowerupSelectionCeremony::OnCellClick, this));
        card.CanvasGroup->SetAlpha(0.0f);
    }
}

Routine PowerupSelectionCeremony::OnShow(std::any)
{
    StartRoutine(DealCards());
    co_return;
}

Routine PowerupSelectionCeremony::DealCards()
{
    co_yield WaitRealSeconds{DelayBeforeFirstCard};
    // Stops at the first card not in use, so the reserved cards must stand at the front of the
    // list. Three cards appear at about 0.2, 0.27 and 0.34 seconds, and the buttons are enabled at
    // about 0.46.
    for (std::size_t i = 0; i < m_choiceCells.size() && Cells::IsInUse(m_choiceCells[i]); ++i)
    {
        m_choiceCells[i]->Appear();
        co_yield WaitRealSeconds{DelayBetweenCellAppear};
    }
    co_yield WaitRealSeconds{DelayAfterLastCard};

    PowerupListButton->SetActive(!m_ip.IsStarter);
    for (const PowerupChoiceCell* card : m_choiceCells)
        card->Button->SetInteractable(true);
}

void PowerupSelectionCeremony::OnCleanup()
{
    if (!m_gameplayWasPausedOnEntry)
        GameLogic::Binder::GameplaySystem->IsPaused = false;
}

void PowerupSelectionCeremony::OnCellClick(const PowerupChoiceCell& cell)
{
    // Keeps a further click from activating a second powerup while the menu is already on its way
    // out.
    if (Binder::MenuSystem->InTransition())
        return;
    GameLogic::FindActiveGameplay()->ActivatePowerup(cell.PowerupType(), false);
    Notify(m_ip.SelectionCallback, cell.PowerupType());
    Binder::MenuSystem->ReturnToPreviousMenu();
}

void PowerupSelectionCeremony::OnPowerupListClicked()
{
    TryOpenPopup(MenuContentType::PowerupListPopupContent);
}

} // namespace View
