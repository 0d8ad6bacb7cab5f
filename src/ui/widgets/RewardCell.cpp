/*
 * Fills a cell from a hero, an item or an amount of a resource. Each overload sets the icon and
 * the corner text and ends in ResetState, directly or through another overload. A cell can be
 * filled again with a different kind of reward, because what one overload hides or resizes is set
 * anew by the others when they use it. CustomParameter and the canvas group are left as they are.
 */
#include "ui/widgets/RewardCell.h"

#include "campaign/heroes/CharacterInstance.h"
#include "content/economy/ConfigResources.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "ui/layer/Binder.h"
#include "ui/layer/SpriteResources.h"
#include "ui/widgets/IconWithText.h"

#include <fmt/format.h>

namespace View
{
namespace
{

constexpr float LevelFontSize = 38.0f;
constexpr float AmountFontSize = 60.0f;
constexpr float ResourceIconScale = 0.65f;

} // namespace

REGISTER_COMPONENT(RewardCell);

void RewardCell::Describe(Fields& fields)
{
    fields("Button", Button);
    fields("BgDefault", BgDefault);
    fields("BgSelected", BgSelected);
    fields("Icon", Icon);
    fields("CornerText", CornerText);
    fields("CanvasGroup", CanvasGroup);
    fields("Notifier", Notifier);
    fields.Handler("OnClick", &RewardCell::OnClick);
}

void RewardCell::Initialize(const GameLogic::CharacterInstance& hero, Callback clickCallback)
{
    // Only the template is shown, so two instances of the same hero look alike. Template must not
    // be null.
    Initialize(*hero.Template, std::move(clickCallback));
}

void RewardCell::Initialize(const GameLogic::CharacterTemplate& hero, Callback clickCallback)
{
    // An entry equal to a default one means that the hero has no icon; the image is switched off
    // without looking up a sprite.
    if (hero.Icon == App::SpriteAtlasEntry{})
        Icon->SetEnabled(false);
    else
        ShowIcon(hero.Icon, 1.0f);
    CornerText->SetEnabled(false);
    ResetState(std::move(clickCallback));
}

void RewardCell::Initialize(const GameLogic::ItemInstance& item, Callback clickCallback)
{
    ShowIcon(item.Template->Icon, 1.0f);
    ShowCornerText(fmt::format("Lv {}", item.Level), LevelFontSize);
    ResetState(std::move(clickCallback));
}

void RewardCell::Initialize(GameLogic::ResourceType resourceType, std::int64_t amount, Callback clickCallback)
{
    ShowIcon(Config::ConfigResources::GetResourceTypeConfig(resourceType).Icon, ResourceIconScale);
    ShowCornerText(std::to_string(amount), AmountFontSize);
    ResetState(std::move(clickCallback));
}

void RewardCell::ShowIcon(const App::SpriteAtlasEntry& icon, float scale)
{
    // Binder::SpriteResources must be set by now, so cells can be filled only once it is there.
    Icon->SetSprite(Binder::SpriteResources->GetSprite(icon));
    Icon->GetTransform().SetLocalScale(Vector3(scale));
    // Needed when the cell last showed a hero without an icon, which switched the image off.
    Icon->SetEnabled(true);
}

void RewardCell::ShowCornerText(std::string_view text, float fontSize)
{
    CornerText->SetText(text);
    CornerText->SetFontSize(fontSize);
    CornerText->SetEnabled(true);
}

void RewardCell::ResetState(Callback clickCallback)
{
    BgDefault->SetActive(true);
    BgSelected->SetActive(false);
    Notifier->Owner().SetActive(false);
    ClickCallback = std::move(clickCallback);
    // Tests the member, as the parameter has just been moved from. An empty callback leaves the
    // button unclickable.
    Button->SetInteractable(ClickCallback != nullptr);
}

} // namespace View
