#pragma once

#include "content/powerups/PowerupType.h"
#include "menus/frame/MenuContent.h"

namespace View
{

class IconWithText;
class PowerupChoiceCell;

/// The choice of one powerup out of a few cards. It holds the simulation still, and can only be left by choosing.
class PowerupSelectionCeremony final : public MenuContent
{
public:
    static constexpr float DelayBetweenCellAppear = 0.07f;

    struct InputParameters
    {
        /// Offers the skills that a run starts with.
        bool IsStarter = false;
        std::function<void(GameLogic::PowerupType)> SelectionCallback;
    };

    Handle<IconWithText> Banderoll;
    /// Its copies go beside it.
    Handle<SceneObject> ChoiceCellPrototype;
    Handle<SceneObject> PowerupListButton;

    /// In the ceremony menu, once a running menu transition is over.
    static RoutineHandle Open(InputParameters parameters);

    /// Those that are not part of the offer are inactive.
    const std::vector<PowerupChoiceCell*>& ChoiceCells() const { return m_choiceCells; }
    void OnPowerupListClicked();

    MenuContentType ContentType() const override { return MenuContentType::PowerupSelectionCeremony; }
    bool OnBackgroundOverlayClicked() override { return true; }
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnPreShow(const std::any& param) override;
    Routine OnShow(std::any param) override;
    void OnCleanup() override;

    Routine DealCards();
    void OnCellClick(const PowerupChoiceCell& cell);

    InputParameters m_ip;
    std::vector<PowerupChoiceCell*> m_choiceCells;
    bool m_gameplayWasPausedOnEntry = false;
};

} // namespace View
