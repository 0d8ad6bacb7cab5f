/*
 * Shows the player's heroes, with the stats, first skill and items of the selected one. OnPreShow
 * selects the first hero and calls Reconstruct, which matches the cells to the profile and ends in
 * Refresh for the texts, markers and item cells. Choosing another hero brings a full Reconstruct,
 * while an item level-up only needs Refresh. Both read the profile anew, so the menu itself keeps
 * just the selected index and the cells.
 */
#include "menus/screens/CharacterMenuContent.h"

#include "campaign/GameState.h"
#include "content/combat/ConfigSkills.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "menus/frame/Cells.h"
#include "menus/frame/MenuClicks.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/frame/MenuSystem.h"
#include "menus/screens/ItemPopupContent.h"
#include "menus/screens/MenuAvatar.h"
#include "presentation/preview/MenuAvatarScene.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"
#include "ui/layer/InputSystem.h"
#include "ui/layer/SpriteResources.h"
#include "ui/widgets/IconWithText.h"
#include "ui/widgets/RewardCell.h"

namespace View
{

using GameLogic::CharacterInstance;
using GameLogic::ItemInstance;
using GameLogic::LoadedPlayer;

namespace
{

/// Leaves exactly the first `count` cells active, and makes those that are missing.
void ShowCells(std::vector<RewardCell*>& cells, std::size_t count, const RectTransform& root)
{
    // Surplus cells are only switched off below, so a hero with fewer items leaves them ready for
    // the next one.
    while (cells.size() < count)
        Cells::Add(cells, Binder::MenuContentResources->RewardCellPrototype(), &root.GetTransform());
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->Owner().SetActive(i < count);
}

void OpenItemPopup(const ItemInstance& item)
{
    // The parameters hold a pointer and not a copy, so the item must stay in place while they are
    // in use.
    TryOpenPopup(MenuContentType::ItemPopupContent, ItemPopupContent::InputParameters{&item});
}

} // namespace

REGISTER_COMPONENT(CharacterMenuContent);

void CharacterMenuContent::Describe(Fields& fields)
{
    fields("Name", Name);
    fields("Description", Description);
    fields("Damage", Damage);
    fields("Hp", Hp);
    fields("Skill", Skill);
    fields("HeroCellRoot", HeroCellRoot);
    fields("ItemCellRoot", ItemCellRoot);
    fields("MenuAvatar", MenuAvatar);
    fields.Handler("OnBackButtonClicked", &CharacterMenuContent::OnBackButtonClicked);
}

void CharacterMenuContent::OnEnable()
{
    GameLogic::Binder::EventBus->OnItemLevelUpped.Add(this, [this](const CharacterInstance&, const ItemInstance&)
                                                      { Refresh(); });
}

void CharacterMenuContent::OnDisable()
{
    // When the game shuts down, the bus may have gone first.
    if (GameLogic::Binder::EventBus)
        GameLogic::Binder::EventBus->OnItemLevelUpped.RemoveAll(this);
}

void CharacterMenuContent::OnPreShow(const std::any&)
{
    // Back navigation is heard only between OnPreShow and OnCleanup, whereas level-ups are
    // followed from OnEnable to OnDisable.
    Binder::EventBus->OnNavigateBack.Add(this, &CharacterMenuContent::OnNavigateBack);
    MenuAvatar->Enable(Binder::MenuSystem->MenuAvatarScene());
    m_selectedCharacterIdx = 0;
    Reconstruct();
}

void CharacterMenuContent::OnCleanup()
{
    Binder::EventBus->OnNavigateBack.RemoveAll(this);
    MenuAvatar->Disable();
}

const CharacterInstance& CharacterMenuContent::SelectedHero() const
{
    // Throws if the player has no hero or the index is out of range.
    return LoadedPlayer().Characters.Instances.at(m_selectedCharacterIdx);
}

void CharacterMenuContent::Reconstruct()
{
    const auto& heroes = LoadedPlayer().Characters.Instances;
    ShowCells(m_heroCells, heroes.size(), *HeroCellRoot);
    // The callback holds the index rather than the hero, and SelectedHero looks the hero up in the
    // profile.
    for (std::size_t i = 0; i < heroes.size(); ++i)
        m_heroCells[i]->Initialize(heroes[i], [this, i](RewardCell&) { SetSelectedHeroCell(i); });

    ShowCells(m_itemCells, SelectedHero().Items.Instances.size(), *ItemCellRoot);
    ShowSkill();
    MenuAvatar->Show(SelectedHero(), true);
    // Has to come after ShowCells, since it indexes the hero and item cells without checking their
    // number.
    Refresh();
}

void CharacterMenuContent::ShowSkill() const
{
    // Throws if the hero's template has no skill.
    const GameLogic::SkillTemplate& skill =
        Config::ConfigSkills::GetSkillTemplate(SelectedHero().Template->Skills.at(0));
    Skill->Icon->SetSprite(Binder::SpriteResources->GetSprite(skill.Icon));
    Skill->Text->SetText(skill.Name);
    Skill->Text2->SetText(skill.Description);
}

void CharacterMenuContent::Refresh()
{
    const GameLogic::Player& player = LoadedPlayer();
    const CharacterInstance& hero = SelectedHero();
    Name->Text->SetText(hero.Template->Name);
    Description->Text->SetText(hero.Template->Description);
    Damage->Text2->SetText(std::to_string(hero.GetAttackCoreStat()));
    Hp->Text2->SetText(std::to_string(hero.GetHealthCoreStat()));

    for (std::size_t i = 0; const CharacterInstance& owned : player.Characters.Instances)
    {
        const RewardCell& cell = *m_heroCells[i++];
        // Compared by address, as both refer to elements of the same list.
        cell.BgSelected->SetActive(&owned == &hero);
        // The selected hero gets no marker here, as the cells of its items carry their own.
        cell.Notifier->Owner().SetActive(&owned != &hero && owned.Items.CanLevelUpItem(player));
    }
    for (std::size_t i = 0; const ItemInstance& item : hero.Items.Instances)
    {
        RewardCell& cell = *m_itemCells[i++];
        // Repeated on each refresh, so that the cell follows the item after a level-up.
        cell.Initialize(item, [&item](RewardCell&) { OpenItemPopup(item); });
        cell.Notifier->Owner().SetActive(item.CanLevelUp(player));
    }
}

void CharacterMenuContent::SetSelectedHeroCell(std::size_t index)
{
    // A click on the hero already selected leaves everything as it is.
    if (std::exchange(m_selectedCharacterIdx, index) != index)
        Reconstruct();
}

RewardCell* CharacterMenuContent::GetItemCell(GameLogic::ItemType itemType) const
{
    const auto& items = SelectedHero().Items.Instances;
    // A type that is not found gives the index items.size(), say 4 for four items, which fails the
    // bound below and returns null. The bound also covers items whose cells have not been made
    // yet.
    const std::size_t index = std::ranges::find(items, itemType, &ItemInstance::Type) - items.begin();
    return index < std::min(items.size(), m_itemCells.size()) ? m_itemCells[index] : nullptr;
}

void CharacterMenuContent::OnBackButtonClicked()
{
    // A click during a running transition is dropped.
    if (!Binder::MenuSystem->InTransition())
        Binder::MenuSystem->TransitionToMenu(MenuType::FullscreenMenu, MenuContentType::MainMenuContent);
}

// Acts only while this menu is topmost, so with other content above it the back key does not leave
// the menu.
void CharacterMenuContent::OnNavigateBack()
{
    // The back key also comes while a tutorial has the input, and leaving would strand that tutorial.
    if (Binder::InputSystem->InputEnabled() && Binder::MenuSystem->GetTopmostActiveMenuContentType() == ContentType())
        OnBackButtonClicked();
}

} // namespace View
