#pragma once

#include "core/containers/OrderedDict.h"
#include "core/settings/SpriteAtlasEntry.h"
#include "menus/frame/MenuContent.h"

namespace Engine
{
class LayoutGroup;
}

namespace GameLogic
{
class ActiveGameplay;
struct GameplayRewards;
} // namespace GameLogic

namespace View
{

class GameplayStatCell;
class IconWithText;
class RewardCell;

/// Sums up a finished stage: how far the player got, and what he takes home. Its parameter is the ActiveGameplay*.
class GameplayEndCeremony final : public MenuContent
{
public:
    enum class StatCellId
    {
        Coins,
    };

    /// Its second text shows after a defeat, and its notifier text after a victory.
    Handle<IconWithText> Banderoll;
    /// Its copies go beside it.
    Handle<SceneObject> StatCellPrototype;
    Handle<SceneObject> ContinueButton;
    Handle<Engine::LayoutGroup> StatGroup;
    Handle<RectTransform> RewardGridRoot;
    Handle<Engine::CanvasGroup> RewardGridCanvasGroup;

    /// In the ceremony menu, once a running menu transition is over.
    static RoutineHandle Open(GameLogic::ActiveGameplay& room);

    /// Null when there is none.
    GameplayStatCell* GetStatCell(StatCellId id) const { return m_statCells.GetOr(id); }
    void OnContinueClicked();

    MenuContentType ContentType() const override { return MenuContentType::GameplayEndCeremony; }
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnPreShow(const std::any& param) override;
    Routine OnShow(std::any param) override;

    void CreateStatCell(StatCellId id, std::string_view title, const App::SpriteAtlasEntry& icon);
    void ShowBanner(const GameLogic::ActiveGameplay& room) const;
    void ShowRewards(const GameLogic::GameplayRewards& rewards);

    struct Row
    {
        Handle<RectTransform> Rect;
        Handle<Engine::CanvasGroup> Group;
    };
    /// Those that are active, in the order they slide in.
    std::vector<Row> Rows() const;
    Routine SlideIn(std::vector<Row> rows);

    App::OrderedDict<StatCellId, GameplayStatCell*> m_statCells;
    std::vector<RewardCell*> m_rewardCells;
};

} // namespace View
