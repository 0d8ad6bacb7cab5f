#pragma once

#include "menus/frame/MenuContent.h"
#include "ui/Prelude.h"

namespace GameLogic
{
struct ItemInstance;
}

namespace View
{

class CustomButton;
class IconWithText;
class RewardCell;
class ShineSweepController;

/// One item: what it gives, what its next level costs, and the button that buys it.
class ItemPopupContent final : public MenuContent
{
public:
    struct InputParameters
    {
        const GameLogic::ItemInstance* ItemInstance = nullptr;
    };

    Handle<Engine::Text> Name;
    Handle<Engine::Text> Level;
    Handle<RectTransform> MainItemIconPlaceholder;
    Handle<ShineSweepController> InfoShineFx;
    Handle<IconWithText> CoreStat;
    // The coins and the scrolls.
    Handle<IconWithText> LevelUpRequirements1;
    Handle<IconWithText> LevelUpRequirements2;
    Handle<CustomButton> LevelUpButton;
    Handle<SceneObject> BottomSectionLevelUp;
    /// Takes the place of the price and the button at the highest level.
    Handle<IconWithText> BottomSectionUpgradePrompt;

    MenuContentType ContentType() const override { return MenuContentType::ItemPopupContent; }
    void Reconstruct() override;

    /// When the player cannot pay, a tooltip says what is missing.
    void OnLevelUpButtonClicked();
    void OnRequirements1Clicked();
    void OnRequirements2Clicked();
    void OnCloseButtonClicked();

    void Describe(Fields& fields) override;

private:
    void OnPreShow(const std::any& parameter) override;
    void OnCleanup() override { m_item = nullptr; }

    void ShowItemCell();
    void ShowCoreStat() const;
    void ShowPrice() const;
    void ExplainWhatIsMissing() const;
    Routine CelebrateLevelUp();

    const GameLogic::ItemInstance* m_item = nullptr;
    RewardCell* m_mainItemCell = nullptr;
    RoutineHandle m_animationRoutine;
};

} // namespace View
