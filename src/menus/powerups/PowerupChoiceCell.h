#pragma once

#include "content/powerups/PowerupType.h"
#include "ui/Prelude.h"

namespace View
{

class PowerupIcon;
class StarGrid;

/// One card of a powerup choice.
class PowerupChoiceCell final : public Component
{
public:
    using Callback = std::function<void(PowerupChoiceCell&)>;

    Handle<SceneObject> HeaderBasic;
    Handle<SceneObject> HeaderUnique;
    Handle<Engine::Text> Title;
    Handle<Engine::Text> Description;
    Handle<PowerupIcon> IconBasic;
    Handle<PowerupIcon> IconUnique;
    Handle<Engine::CanvasGroup> CanvasGroup;
    /// What drops into place, while the layout holds the card itself.
    Handle<RectTransform> SlidingPanel;
    Handle<Engine::Button> Button;
    Handle<View::StarGrid> StarGrid;
    Callback ClickCallback;

    /// Shows what the powerup will be worth to the running gameplay once it is picked.
    void Initialize(GameLogic::PowerupType type, bool interactable, Callback clickCallback);
    GameLogic::PowerupType PowerupType() const { return m_powerupType; }
    void Appear();
    void OnClick() { Notify(ClickCallback, *this); }

    void Describe(Fields& fields) override;

private:
    GameLogic::PowerupType m_powerupType{};
};

} // namespace View
