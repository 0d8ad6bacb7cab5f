#pragma once

#include "menus/frame/MenuContent.h"
#include "ui/Prelude.h"

namespace View
{

class IconWithText;

/// The screen between stages: one episode at a time, and the way into it. Each time it appears it hands over what
/// the last run earned, and then offers the upgrade tutorial.
class MainMenuContent final : public MenuContent
{
public:
    /// The episode's title, progress and picture.
    Handle<IconWithText> StageInfo;
    Handle<Engine::Image> StageArrowLeft;
    Handle<Engine::Image> StageArrowRight;
    /// Its icon and second text give the price.
    Handle<IconWithText> PlayButton;
    Handle<IconWithText> LockedPrompt;
    /// Its badge says that an item can be levelled up.
    Handle<IconWithText> UpgradeButton;
    Handle<IconWithText> ShowDebugInfo;
    /// Holds the buttons that only development builds show.
    Handle<SceneObject> CheatButtonRoot;

    MenuContentType ContentType() const override { return MenuContentType::MainMenuContent; }
    void Reconstruct() override;
    void Refresh() override;

    void OnPlayButtonClicked();
    void OnUpgradesButtonClicked();
    void OnStageLeftArrowClicked();
    void OnStageRightArrowClicked();

    void OnUnlockAllClicked();
    void OnShowDebugInfoClicked();
    void OnResetButtonClicked();
    void OnCrashReportTestClicked();

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnPreShow(const std::any& parameter) override;
    Routine OnShow(std::any parameter) override;

    Routine AppearanceRoutine();
    void ClaimReward(int index) const;

    int m_activeEpisodeNumber = 1;
};

} // namespace View
