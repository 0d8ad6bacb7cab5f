#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Gives its object's button the menus' shared press, from Animations/MenuButton, and takes it out of keyboard and
/// gamepad navigation. The button plays it on real time and is back to normal when the pointer lets go.
class CustomButtonAnimator final : public Component
{
public:
    Engine::Button& Button() const;

private:
    void Awake() override;
};

} // namespace View
