/*
 * Fills the HUD's readouts: announcements, combat texts, room and debug info, and arrows toward
 * off-screen targets. A single routine runs the announcement, so a new one replaces the old.
 * Combat texts come from a pool in which a hidden cell is a free one, and a cell hides itself
 * through its EndCallback when its animation ends. Markers are pooled too: a reserved cell gets
 * its target from Initialize, is moved by RefreshOobMarkers and is freed by clearing the target.
 */
#include "campaign/arena/EnvBlock.h"
#include "content/ConfigGameplay.h"
#include "content/ConfigUi.h"
#include "content/RuntimeDebugParameters.h"
#include "core/containers/LangUtil.h"
#include "core/settings/ConfigApp.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/Cells.h"
#include "menus/hud/GameplayHud.h"
#include "menus/hud/widgets/DotProgressBar.h"
#include "menus/hud/widgets/OobMarkerCell.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/views/GameplayView.h"
#include "ui/animation/CanvasGroupAlphaFading.h"
#include "ui/layer/Binder.h"
#include "ui/widgets/IconWithText.h"

#include <fmt/format.h>

namespace View
{
namespace
{

constexpr float DebugInfoRefreshInterval = 0.1f;

// Empty without a round. A round may lack a current wave, which then reads as type "-" with 0
// enemies. WaveIdx counts from 0, so index 2 of 5 prints as WAVE 3/5.
std::string DescribeWave(const GameLogic::ActiveGameplay& room)
{
    const GameLogic::RoundInstance* round = room.GetCurrentRoundInstance();
    const GameLogic::WaveInstance* wave = room.GetCurrentWaveInstance();
    if (!round)
        return {};
    return fmt::format("ROUND {}/{} - WAVE {}/{}\ntype={}  enemies={}  continuous={}  timer={}\n"
                       "enemyAttackModifier={}  enemyHealthModifier={}",
                       room.RoundNumber(), room.RoundCount(), room.WaveIdx + 1, round->Waves.size(),
                       wave ? EnumName(wave->Template->Type) : "-", wave ? wave->CountEnemiesTotal() : 0,
                       wave && wave->IsContinuous, App::LangUtil::TryGetGarbageFreeString(room.WaveTimer),
                       round->Template->EnemyAttackModifier, round->Template->EnemyHealthModifier);
}

} // namespace

void GameplayHud::ShowAnnouncement(std::string text, float fadeInDuration, bool fadeOut, float stayDuration,
                                   float fadeOutDuration)
{
    const App::RuntimeDebugParameters* recording = GameLogic::EditorDebugParameters();
    // Returns before the old routine is stopped, so a suppressed call leaves a running
    // announcement alone.
    if (recording && !recording->ShowOtherHudElements)
        return;
    StopRoutine(m_announcementRoutine);
    m_announcementRoutine =
        StartRoutine(Announce(std::move(text), fadeInDuration, fadeOut, stayDuration, fadeOutDuration));
}

Routine GameplayHud::Announce(std::string text, float fadeInDuration, bool fadeOut, float stayDuration,
                              float fadeOutDuration)
{
    CanvasGroupAlphaFading& fading = *Announcement->CanvasGroupAlphaFading;
    Announcement->Text->SetText(text);
    Announcement->Text->SetEnabled(true);
    // A replaced routine may have stopped halfway through a fade, so the new one starts from
    // transparent.
    fading.SetTransparent(true);
    co_yield fading.AnimateToBlack(fadeInDuration);
    // Without a fade-out the text stays up until HideAnnouncement or a later announcement takes it
    // down.
    if (!fadeOut)
        co_return;

    co_yield WaitRealSeconds{stayDuration};
    co_yield fading.AnimateToTransparent(fadeOutDuration);
    // IsShowingAnnouncement reads this flag and not the alpha, so it holds true through both
    // fades.
    Announcement->Text->SetEnabled(false);
}

void GameplayHud::HideAnnouncement()
{
    // Stopped first, or the routine could go on fading the text after it was hidden.
    StopRoutine(m_announcementRoutine);
    Announcement->Text->SetEnabled(false);
    Announcement->CanvasGroupAlphaFading->SetTransparent(true);
}

bool GameplayHud::IsShowingAnnouncement() const
{
    return Announcement->Text->IsEnabled();
}

CombatTextMenu& GameplayHud::AddCombatTextCell()
{
    CombatTextMenu& cell = Cells::Add(m_combatTextCells, *CombatTextPrototype);
    // Must come before Hide, which also disables the animation component that is looked up here.
    cell.OnInstantiate();
    // Returns the cell to the pool: Finish calls this, and IsHidden is then true again.
    cell.EndCallback = &CombatTextMenu::Hide;
    cell.Hide();
    cell.Owner().SetActive(true);
    return cell;
}

void GameplayHud::ShowCombatText(Vector2 screenPos, std::string_view text, int fontSize, const Color& color,
                                 float duration, float speed, CombatTextMenu::AnimationMode animationMode,
                                 std::any payloadObject, std::int64_t payloadValue)
{
    const App::RuntimeDebugParameters* recording = GameLogic::EditorDebugParameters();
    if (Config::ConfigApp::CheatDisableDamageNumbers || (recording && !recording->ShowCombatTexts))
        return;

    // The pool grows only when no cell is hidden, so it ends up as large as the most texts shown
    // at once.
    const auto free = std::ranges::find_if(m_combatTextCells, &CombatTextMenu::IsHidden);
    CombatTextMenu& cell = free != m_combatTextCells.end() ? **free : AddCombatTextCell();
    cell.PayloadObject = std::move(payloadObject);
    cell.PayloadValue = payloadValue;
    cell.SetText(text);
    cell.SetFontSize(fontSize);
    cell.SetColor(color);

    Transform& place = cell.GetTransform();
    place.SetPosition(Canvas().WorldCamera()->ScreenToWorldPoint({screenPos, 0.0f}));
    // Keeps x and y but drops the depth that the camera conversion gave, so the text lies in its
    // parent's plane.
    place.SetLocalPosition({Vector2(place.LocalPosition()), 0.0f});
    // Comes after placing, because the stacked animation takes the current position as the one to
    // return to.
    cell.Show(duration, speed, animationMode);
}

// The player's "wave" is the room's round: round 2 of 5 reads WAVE 2/5 and gives five dots with
// the second as current. A gameplay must be active.
void GameplayHud::RefreshRoomInfo() const
{
    const GameLogic::ActiveGameplay& room = *GameLogic::FindActiveGameplay();
    RoomInfo->Text->SetText(fmt::format("WAVE {}/{}", room.RoundNumber(), room.RoundCount()));
    RoomProgressBar->Reconstruct(room.RoundCount(), room.RoundNumber());
}

void GameplayHud::RefreshDebugInfo(const GameLogic::ActiveGameplay& room)
{
    // Refilled on each call, even while the debug info is switched off.
    m_debugInfoAutoRefreshTimer = DebugInfoRefreshInterval;
    DebugInfo->Owner().SetActive(Config::ConfigGameplay::ShowDebugInfo());
    if (Config::ConfigGameplay::ShowDebugInfo())
        DebugInfo->Text->SetText(DescribeWave(room));
}

// The cell has no use until the caller gives it a target with Initialize.
OobMarkerCell& GameplayHud::ReserveOobMarker()
{
    return Cells::Reserve(m_oobCells, *OobMarkerPrototype, &OobMarkerRoot->GetTransform());
}

void GameplayHud::ReleaseOobMarker(const CharacterView& view) const
{
    ReleaseOobMarkersOf(view);
}

void GameplayHud::ReleaseOobMarker(const CollectibleView& view) const
{
    ReleaseOobMarkersOf(view);
}

// Matches targets by address and doesn't stop at the first hit, so duplicate markers for one
// target are cleared together.
void GameplayHud::ReleaseOobMarkersOf(const Component& target) const
{
    for (OobMarkerCell* marker : m_oobCells)
    {
        if (marker->Target() == &target)
            marker->Clear();
    }
}

// Rebuilds the markers from the room's present content. Clearing the old ones first keeps a target
// from getting a second arrow.
void GameplayHud::ReconstructOobMarkers(const GameLogic::ActiveGameplay& room)
{
    using namespace Config::ConfigUi;
    for (OobMarkerCell* marker : m_oobCells)
        marker->Clear();

    for (const GameLogic::EnvBlock* block : room.EnvBlocks)
    {
        if (OobMarkersVisibleForPortals && block->IsPortal)
            ReserveOobMarker().Initialize(*block);
    }
    for (const CharacterView* view : Binder::GameplayView->GetCharacterViews())
    {
        if (OobMarkersVisibleForEnemies && view->Character()->IsInEnemyTeam())
            ReserveOobMarker().Initialize(*view);
    }
    for (const CollectibleView* view : Binder::GameplayView->GetCollectibleViews())
    {
        if (OobMarkersVisibleForPowerups && view->Type() == GameLogic::CollectibleType::Powerup)
            ReserveOobMarker().Initialize(*view);
    }
}

void GameplayHud::RefreshOobMarkers() const
{
    // The gameplay camera projects the target onto the screen; the canvas camera turns the screen
    // point into a place on the canvas.
    for (OobMarkerCell* marker : m_oobCells | std::views::filter(Cells::IsInUse))
        marker->Refresh(*Binder::GameplayView->GameplayCamera->Camera, *Canvas().WorldCamera());
}

} // namespace View
