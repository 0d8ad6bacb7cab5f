/*
 * Switches between the configured heroes, by next, previous or a tapped cell, and shows in a grid
 * who is selected and who is available. Each cell carries its hero's index as an int in
 * CustomParameter, which both the click and the refresh read back. Switching goes through
 * SwitchHero, which does nothing without a room and a main hero.
 */
#include "content/characters/ConfigHeroes.h"
#include "engine/canvas/CanvasGroup.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/Cells.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/hud/GameplayHud.h"
#include "ui/layer/Binder.h"
#include "ui/widgets/RewardCell.h"

namespace View
{
namespace
{

constexpr float HeroCellRefreshInterval = 0.1f;
constexpr float UnavailableHeroAlpha = 0.4f;

int HeroCount()
{
    return static_cast<int>(Config::ConfigHeroes::Heroes().size());
}

/// `choose` gets the present hero's index, which is -1 for one who is not on the list.
void SwitchHero(auto choose)
{
    GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    if (room && room->MainHero)
        room->TrySwitchMainHero(choose(room->MainHero->GetHeroIdx()), false);
}

void OnHeroCellClicked(const RewardCell& cell)
{
    SwitchHero([&](int) { return std::any_cast<int>(cell.CustomParameter); });
}

} // namespace

void GameplayHud::OnNextHeroClicked()
{
    // With 4 heroes, 3 wraps to 0, and an unlisted hero's -1 also gives 0.
    SwitchHero([](int present) { return (present + 1) % HeroCount(); });
}

void GameplayHud::OnPrevHeroClicked()
{
    // With 4 heroes, 2 gives 1, while 0 and -1 both give 3.
    SwitchHero([](int present) { return (present > 0 ? present : HeroCount()) - 1; });
}

void GameplayHud::OnAmmoCountAltered(GameLogic::Character& character, int)
{
    // Only makes the refresh due, so several shots within a frame cost one refresh.
    if (character.IsMainHero)
        m_heroCellAutoRefreshTimer = 0.0f;
}

void GameplayHud::ReconstructHeroCells()
{
    Cells::ReleaseAll(m_heroCells);
    const SceneObject& prototype = Binder::MenuContentResources->RewardCellPrototype();
    for (int index = 0; index < HeroCount(); ++index)
    {
        RewardCell& cell = Cells::Reserve(m_heroCells, prototype, &HeroCellGrid->GetTransform());
        cell.Initialize(Config::ConfigHeroes::Heroes()[index], OnHeroCellClicked);
        cell.CustomParameter = index;
    }
    RefreshHeroCells();
}

void GameplayHud::RefreshHeroCells()
{
    // Set here, so that a refresh from elsewhere also restarts the interval.
    m_heroCellAutoRefreshTimer = HeroCellRefreshInterval;
    const GameLogic::ActiveGameplay& room = *GameLogic::FindActiveGameplay();
    // Released cells stay in the list and must be skipped.
    for (const RewardCell* cell : m_heroCells | std::views::filter(Cells::IsInUse))
    {
        const int index = std::any_cast<int>(cell->CustomParameter);
        // The cooldown dims every cell; otherwise only a stored health of exactly 0 does.
        const bool available = room.HeroSwitchCooldownTimer <= 0.0f && room.PersistentData().HeroHp.at(index) != 0;
        cell->BgSelected->SetActive(room.MainHero && room.MainHero->GetHeroIdx() == index);
        cell->CanvasGroup->SetAlpha(available ? 1.0f : UnavailableHeroAlpha);
    }
}

} // namespace View
