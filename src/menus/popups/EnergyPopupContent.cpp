/*
 * Shows how much energy an ad gives and whether one can be watched now, then leads to the ad menu.
 * OnPreShow works out the offer once and switches between the button with its remaining count and
 * the prompt that no ad is available. A click on the button checks the ad system again before it
 * starts the transition.
 */
#include "menus/popups/EnergyPopupContent.h"

#include "campaign/GameState.h"
#include "campaign/ads/AdsSystem.h"
#include "content/economy/ConfigAds.h"
#include "content/economy/ConfigResources.h"
#include "content/economy/ResourceRewardTemplate.h"
#include "core/layers/Binder.h"
#include "core/time/GameTime.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/text/Text.h"
#include "menus/frame/AdMenu.h"
#include "menus/frame/MenuClicks.h"
#include "menus/frame/MenuSystem.h"
#include "ui/layer/Binder.h"
#include "ui/widgets/IconWithText.h"

namespace View
{

using Config::ConfigAds::EnergyRefill;

REGISTER_COMPONENT(EnergyPopupContent);

void EnergyPopupContent::Describe(Fields& fields)
{
    fields("EnergyValue", EnergyValue);
    fields("DescriptionText", DescriptionText);
    fields("AdWatchButton", AdWatchButton);
    fields("AdUnavailablePrompt", AdUnavailablePrompt);
    fields.Handler("OnAdButtonClicked", &EnergyPopupContent::OnAdButtonClicked);
    fields.Handler("OnCloseButtonClicked", &EnergyPopupContent::OnCloseButtonClicked);
}

void EnergyPopupContent::OnPreShow(const std::any&)
{
    // The cast is to a reference, so a placement whose reward is not a resource reward throws here
    // instead of giving null.
    const auto& reward = dynamic_cast<const GameLogic::ResourceRewardTemplate&>(
        *Config::ConfigAds::GetAdPlacementConfig(EnergyRefill).RewardTemplate);
    const auto& energy = Config::ConfigResources::GetResourceTypeConfig(GameLogic::ResourceType::Energy);
    EnergyValue->Text->SetText(fmt::format("+{} {}", reward.Amount, energy.NamePlural));

    // Both must hold: the ad system can play something, and the player's ledger allows this
    // placement at the server's time.
    const GameLogic::Ads& ledger = GameLogic::LoadedPlayer().Ads;
    const bool isOffered = App::Binder::AdsSystem->CanPlayAd() &&
                           ledger.AllowedToWatchPlacement(EnergyRefill, App::Binder::Time->ServerSynchronizedTime());
    DescriptionText->SetText(fmt::format("Remaining today: {}", ledger.GetWatchCountRemaining(EnergyRefill)));
    DescriptionText->Owner().SetActive(isOffered);
    AdWatchButton->SetActive(isOffered);
    AdUnavailablePrompt->SetActive(!isOffered);
}

void EnergyPopupContent::OnAdButtonClicked()
{
    // An ad that was ready when the popup opened may be gone by the time of the click; the popup
    // then just closes. Otherwise a click during a transition does nothing.
    if (!App::Binder::AdsSystem->CanPlayAd())
        TryClosePopup();
    else if (!Binder::MenuSystem->InTransition())
        Binder::MenuSystem->TransitionToMenu(MenuType::AdMenu, MenuContentType::NONE,
                                             AdMenu::InputParameters{.AdPlacementId = EnergyRefill},
                                             {.CloseTopmostActiveMenu = true});
}

void EnergyPopupContent::OnCloseButtonClicked()
{
    TryClosePopup();
}

} // namespace View
