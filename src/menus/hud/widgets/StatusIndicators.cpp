/*
 * Hands out floating bars from a pool and takes them back. Awake switches the prototype off and
 * fills the pool with copies of it. ReserveStatusIndicator attaches a free one to a character, and
 * ReleaseStatusIndicator switches it off and clears its character, the pointer by which
 * GetIndicator finds it.
 */
#include "menus/hud/widgets/StatusIndicators.h"

#include "content/RuntimeDebugParameters.h"
#include "engine/assets/Fields.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/Cells.h"

namespace View
{
namespace
{

constexpr int PrewarmedIndicators = 32;

bool IsHiddenForRecording(const GameLogic::Character& character)
{
    // Without debug parameters nothing is hidden.
    const App::RuntimeDebugParameters* recording = GameLogic::EditorDebugParameters();
    return recording && !(character.IsInHeroTeam() ? recording->ShowHeroHealthBars : recording->ShowEnemyHealthBars);
}

} // namespace

REGISTER_COMPONENT(StatusIndicators);

void StatusIndicators::Describe(Fields& fields)
{
    fields("StatusIndicatorPrototype", StatusIndicatorPrototype);
}

void StatusIndicators::Awake()
{
    StatusIndicatorPrototype->SetActive(false);
    for (int i = 0; i < PrewarmedIndicators; ++i)
        Cells::Add(m_statusIndicators, *StatusIndicatorPrototype);
}

StatusIndicator* StatusIndicators::ReserveStatusIndicator(GameLogic::Character& character)
{
    if (IsHiddenForRecording(character))
        return nullptr;

    // From the back, where cells are drawn last: the hero comes first, and so his bar is never covered.
    const auto free = std::find_if_not(m_statusIndicators.rbegin(), m_statusIndicators.rend(), Cells::IsInUse);
    StatusIndicator& indicator =
        free != m_statusIndicators.rend() ? **free : Cells::Add(m_statusIndicators, *StatusIndicatorPrototype);
    // Attaching comes before activation, so a reused bar already has its new character's values
    // when it is switched on.
    indicator.Attach(character);
    indicator.Owner().SetActive(true);
    return &indicator;
}

StatusIndicator* StatusIndicators::GetIndicator(const GameLogic::Character& character) const
{
    const auto found = std::ranges::find(m_statusIndicators, &character, &StatusIndicator::Character);
    return found == m_statusIndicators.end() ? nullptr : *found;
}

void StatusIndicators::ReleaseStatusIndicator(const GameLogic::Character& character) const
{
    // Repeats until the lookup finds nothing, so a character with two bars loses both.
    // CleanUpForReuse is what ends the loop, as it clears the pointer that is compared.
    while (StatusIndicator* indicator = GetIndicator(character))
    {
        indicator->Owner().SetActive(false);
        indicator->CleanUpForReuse();
    }
}

} // namespace View
