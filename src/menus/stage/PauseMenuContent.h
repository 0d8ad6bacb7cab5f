#pragma once

#include "menus/frame/MenuContent.h"

namespace View
{

/// Holds the simulation still, and offers to go on, to look at the powerups, or to give the stage up.
class PauseMenuContent final : public MenuContent
{
public:
    /// The episode and the wave.
    Handle<Engine::Text> Text;
    Handle<SceneObject> QuitButton;

    void OnContinueButtonClick();
    void OnPowerupListClicked();
    void OnQuitButtonClick();

    MenuContentType ContentType() const override { return MenuContentType::PauseMenuContent; }
    void Reconstruct() override;
    void Describe(Fields& fields) override;

private:
    void OnPreShow(const std::any& param) override;
    Routine OnShow(std::any param) override;
    void OnCleanup() override;

    void OnNavigateBack();
    void Quit();

    /// The stage has been given up, so the simulation stays still after the menu has gone.
    bool m_exitRequested = false;
};

} // namespace View
