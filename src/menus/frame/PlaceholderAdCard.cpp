/*
 * Polls the LocalAds system on each update and shows the card while it reports seconds left; with
 * no such system the card is off.
 */
#include "menus/frame/PlaceholderAdCard.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/text/Text.h"
#include "engine/services/AdService.h"

namespace View
{

REGISTER_COMPONENT(PlaceholderAdCard);

void PlaceholderAdCard::Describe(Fields& fields)
{
    fields("Card", Card);
    fields("Countdown", Countdown);
}

void PlaceholderAdCard::Update()
{
    const auto* standIn = Engine::FindSystem<Engine::LocalAds>();
    const std::optional<float> secondsLeft = standIn ? standIn->SecondsLeft() : std::nullopt;
    Card->SetActive(secondsLeft.has_value());
    // Rounded up, so 2.3 seconds left show as 3.
    if (secondsLeft)
        Countdown->SetText(std::to_string(Engine::CeilToInt(*secondsLeft)));
}

} // namespace View
