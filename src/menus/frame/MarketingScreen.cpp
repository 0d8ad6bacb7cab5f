/*
 * Pauses the gameplay while the screen is up and then restores the earlier state.
 */
#include "menus/frame/MarketingScreen.h"

#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"

namespace View
{

REGISTER_COMPONENT(MarketingScreen);

Routine MarketingScreen::PreShowRoutine(MenuContentType, std::any)
{
    m_gameplayWasPaused = std::exchange(GameLogic::Binder::GameplaySystem->IsPaused, true);
    co_return;
}

Routine MarketingScreen::HideRoutine(bool)
{
    // A pause that was already on before the screen opened stays on.
    if (!m_gameplayWasPaused)
        GameLogic::Binder::GameplaySystem->IsPaused = false;
    co_return;
}

} // namespace View
