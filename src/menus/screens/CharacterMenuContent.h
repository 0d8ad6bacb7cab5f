#pragma once

#include "content/items/ItemType.h"
#include "menus/frame/MenuContent.h"
#include "ui/Prelude.h"

#include <vector>

namespace GameLogic
{
struct CharacterInstance;
}

namespace View
{

class IconWithText;
class MenuAvatar;
class RewardCell;

/// The upgrade screen: the player's heroes, and the stats, skill and items of the one who is selected.
class CharacterMenuContent final : public MenuContent
{
public:
    Handle<IconWithText> Name;
    Handle<IconWithText> Description;
    Handle<IconWithText> Damage;
    Handle<IconWithText> Hp;
    Handle<IconWithText> Skill;
    Handle<RectTransform> HeroCellRoot;
    Handle<RectTransform> ItemCellRoot;
    Handle<View::MenuAvatar> MenuAvatar;

    MenuContentType ContentType() const override { return MenuContentType::CharacterMenuContent; }
    void Reconstruct() override;
    void Refresh() override;

    void SetSelectedHeroCell(std::size_t index);
    /// Null when the selected hero has no such item.
    RewardCell* GetItemCell(GameLogic::ItemType itemType) const;

    void OnBackButtonClicked();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPreShow(const std::any& parameter) override;
    void OnCleanup() override;
    void OnNavigateBack();

    const GameLogic::CharacterInstance& SelectedHero() const;
    void ShowSkill() const;

    std::size_t m_selectedCharacterIdx = 0;
    // In the order of the inventories. Those left over are inactive.
    std::vector<RewardCell*> m_heroCells;
    std::vector<RewardCell*> m_itemCells;
};

} // namespace View
