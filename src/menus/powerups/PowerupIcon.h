#pragma once

#include "ui/Prelude.h"

namespace GameLogic
{
struct PowerupTemplate;
}

namespace View
{

/// A powerup's picture in its frame, on a card or in the list.
class PowerupIcon final : public Component
{
public:
    using Callback = std::function<void(PowerupIcon&)>;

    Handle<Engine::Button> Button;
    Handle<Engine::Image> Hitbox;
    std::vector<Handle<Engine::Image>> Icons;
    Callback ClickCallback;

    /// Shows the powerup in the frame of its category, and switches the other frame off.
    static void ShowIn(PowerupIcon& basic, PowerupIcon& unique, const GameLogic::PowerupTemplate& powerup,
                       Callback clickCallback = {});

    /// Without a callback, taps pass through it.
    void Initialize(const std::shared_ptr<Engine::Sprite>& icon, Callback clickCallback = {});
    void SetInteractable(bool interactable) const;
    void OnClick() { Notify(ClickCallback, *this); }

    void Describe(Fields& fields) override;
};

} // namespace View
