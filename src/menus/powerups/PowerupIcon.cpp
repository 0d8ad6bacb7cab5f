/*
 * Puts a powerup's sprite into one of two frames and makes it tappable only if a callback is
 * given. ShowIn picks the frame and hands the sprite and callback to its Initialize.
 */
#include "menus/powerups/PowerupIcon.h"

#include "content/powerups/PowerupTemplate.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/layer/Binder.h"
#include "ui/layer/SpriteResources.h"

namespace View
{

REGISTER_COMPONENT(PowerupIcon);

void PowerupIcon::Describe(Fields& fields)
{
    fields("Button", Button);
    fields("Hitbox", Hitbox);
    fields("Icons", Icons);
    fields.Handler("OnClick", &PowerupIcon::OnClick);
}

void PowerupIcon::ShowIn(PowerupIcon& basic, PowerupIcon& unique, const GameLogic::PowerupTemplate& powerup,
                         Callback clickCallback)
{
    basic.Owner().SetActive(powerup.IsBasic());
    unique.Owner().SetActive(powerup.IsUnique());
    // A powerup that is not unique goes to the basic frame.
    PowerupIcon& shown = powerup.IsUnique() ? unique : basic;
    shown.Initialize(Binder::SpriteResources->GetSprite(powerup.Icon), std::move(clickCallback));
}

void PowerupIcon::Initialize(const std::shared_ptr<Engine::Sprite>& icon, Callback clickCallback)
{
    for (const Handle<Engine::Image>& image : Icons)
        image->SetSprite(icon);
    ClickCallback = std::move(clickCallback);
    // Tests the member, because the parameter has just been moved from.
    SetInteractable(ClickCallback != nullptr);
}

void PowerupIcon::SetInteractable(bool interactable) const
{
    Button->SetInteractable(interactable);
    // With the raycast target off, the hitbox no longer catches taps meant for what lies behind
    // it.
    Hitbox->SetRaycastTarget(interactable);
}

} // namespace View
