/*
 * Declares a list cell that remembers its powerup type and reports clicks with itself as the
 * argument, so one callback can serve many cells.
 */
#pragma once

#include "content/powerups/PowerupType.h"
#include "ui/Prelude.h"

namespace View
{

class PowerupIcon;
class StarGrid;

/// One family of powerups that the run holds, with its level.
class PowerupListCell final : public Component
{
public:
    using Callback = std::function<void(PowerupListCell&)>;

    Handle<PowerupIcon> PowerupIconBasic;
    Handle<PowerupIcon> PowerupIconUnique;
    // The member has the same name as its type, so the type is written with its namespace.
    Handle<View::StarGrid> StarGrid;
    Callback ClickCallback;

    void Initialize(GameLogic::PowerupType type, Callback clickCallback);
    GameLogic::PowerupType PowerupType() const { return m_powerupType; }
    void OnClick() { Notify(ClickCallback, *this); }

    void Describe(Fields& fields) override;

private:
    GameLogic::PowerupType m_powerupType{};
};

} // namespace View
