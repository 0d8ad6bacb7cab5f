#pragma once

#include "content/economy/ResourceType.h"
#include "core/settings/SpriteAtlasEntry.h"
#include "ui/Prelude.h"

#include <any>

namespace GameLogic
{
struct CharacterInstance;
struct CharacterTemplate;
struct ItemInstance;
} // namespace GameLogic

namespace View
{

class IconWithText;

/// A cell that shows a hero, an item or an amount of a resource. Wire its button to "OnClick".
class RewardCell final : public Component
{
public:
    using Callback = std::function<void(RewardCell&)>;

    Handle<Engine::Button> Button;
    Handle<SceneObject> BgDefault;
    Handle<SceneObject> BgSelected;
    Handle<Engine::Image> Icon;
    Handle<Engine::Text> CornerText;
    Handle<Engine::CanvasGroup> CanvasGroup;
    /// A badge.
    Handle<IconWithText> Notifier;

    /// Whatever the owner wants to know the cell by.
    std::any CustomParameter;
    Callback ClickCallback;

    // Each leaves the cell unselected and without its badge, and clickable only with a callback.
    void Initialize(const GameLogic::CharacterInstance& hero, Callback clickCallback = {});
    void Initialize(const GameLogic::CharacterTemplate& hero, Callback clickCallback = {});
    void Initialize(const GameLogic::ItemInstance& item, Callback clickCallback = {});
    void Initialize(GameLogic::ResourceType resourceType, std::int64_t amount, Callback clickCallback = {});

    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }
    void OnClick() { Notify(ClickCallback, *this); }

    void Describe(Fields& fields) override;

private:
    void ShowIcon(const App::SpriteAtlasEntry& icon, float scale);
    void ShowCornerText(std::string_view text, float fontSize);
    void ResetState(Callback clickCallback);
};

} // namespace View
