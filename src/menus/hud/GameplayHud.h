#pragma once

#include "menus/hud/widgets/CombatTextMenu.h"
#include "ui/layer/MenuContentType.h"
#include "ui/layer/MenuType.h"
#include "ui/layer/RootMenu.h"

namespace Engine
{
struct PointerEvent;
}

namespace GameLogic
{
class ActiveGameplay;
class Character;
} // namespace GameLogic

namespace View
{

class CanvasGroupAlphaFading;
class CharacterView;
class CollectibleView;
class CustomFloatingJoystick;
class DotProgressBar;
class FpsCounter;
class IconWithText;
class ImageFlashEffect;
class OobMarkerCell;
class PointerInputController;
class RewardCell;
class SkillButton;
class StatusIndicators;

/// All that lies over a fight, and the one place where the player's controls become the simulation's input.
/// It is active from Reset to Cleanup, and is never on the menu stack.
class GameplayHud final : public RootMenu
{
public:
    Handle<CanvasGroupAlphaFading> BackgroundOverlay;
    Handle<IconWithText> Announcement;
    Handle<SceneObject> CombatTextPrototype;
    Handle<View::StatusIndicators> StatusIndicators;
    Handle<SceneObject> ContinueButton;
    Handle<SceneObject> RestartButton;
    Handle<CustomFloatingJoystick> VirtualJoystickMove;
    Handle<CustomFloatingJoystick> VirtualJoystickSkill;
    Handle<PointerInputController> ShootButton;
    /// Holds the shoot and skill buttons, but not the sticks.
    Handle<SceneObject> GameplayButtons;
    Handle<RectTransform> HeroCellGrid;
    Handle<IconWithText> DebugInfo;
    /// The wave counter.
    Handle<IconWithText> RoomInfo;
    Handle<DotProgressBar> RoomProgressBar;
    Handle<RectTransform> OobMarkerRoot;
    Handle<SceneObject> OobMarkerPrototype;
    /// The hero's own skill, then the one that a powerup gives.
    std::vector<Handle<SkillButton>> SkillButtons;
    Handle<IconWithText> FpsButton;
    Handle<View::FpsCounter> FpsCounter;
    Handle<ImageFlashEffect> DamageFlash;
    Handle<SceneObject> PauseButton;

    void Initialize(Engine::Camera& menuCamera);
    void Reset(const GameLogic::ActiveGameplay& room);
    void Cleanup();

    Engine::Canvas& Canvas() const;
    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

    /// Replaces the one that is showing. Without `fadeOut` it stays until it is hidden.
    void ShowAnnouncement(std::string text, float fadeInDuration, bool fadeOut, float stayDuration,
                          float fadeOutDuration);
    void HideAnnouncement();
    bool IsShowingAnnouncement() const;

    void ShowCombatText(Vector2 screenPos, std::string_view text, int fontSize, const Color& color, float duration,
                        float speed, CombatTextMenu::AnimationMode animationMode, std::any payloadObject = {},
                        std::int64_t payloadValue = 0);

    /// Of the sticks and the gameplay buttons.
    void SetBottomBarVisibility(bool visible);
    void ReconstructSkillButtons();
    /// Hands the skill stick's direction to the simulation; zero with `forceDisable`.
    void SyncSkillJoystickState(bool forceDisable);
    void RefreshRoomInfo() const;

    // The grid for switching between several heroes.
    void ReconstructHeroCells();
    void RefreshHeroCells();

    OobMarkerCell& ReserveOobMarker();
    void ReleaseOobMarker(const CharacterView& view) const;
    void ReleaseOobMarker(const CollectibleView& view) const;

    void OnPauseButtonClicked();
    void OnContinueButtonClicked();
    void OnRestartButtonClicked();
    void OnFpsButtonClicked();
    void OnNextHeroClicked();
    void OnPrevHeroClicked();

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnAmmoCountAltered(GameLogic::Character& character, int weaponIdx);
    void OnMenuChangeStarted(MenuType source, MenuContentType, MenuType target, MenuContentType);
    void OnShootButtonPointerDown(const Engine::PointerEvent& event);
    void OnShootButtonPointerUp(const Engine::PointerEvent& event);

    void ReadControls(const GameLogic::ActiveGameplay& room);
    void ReadHeroSwitching();
    void ReadAimButton();
    void ReadSkillButtons() const;
    void ReadMovement() const;
    void CancelJoysticks() const;
    void LetGoOfControls() const;

    Routine Announce(std::string text, float fadeInDuration, bool fadeOut, float stayDuration, float fadeOutDuration);
    CombatTextMenu& AddCombatTextCell();
    void ReconstructOobMarkers(const GameLogic::ActiveGameplay& room);
    void RefreshOobMarkers() const;
    void ReleaseOobMarkersOf(const Component& target) const;
    void RefreshDebugInfo(const GameLogic::ActiveGameplay& room);
    void RefreshFpsButton() const;

    std::vector<CombatTextMenu*> m_combatTextCells;
    std::vector<RewardCell*> m_heroCells;
    std::vector<OobMarkerCell*> m_oobCells;
    RoutineHandle m_announcementRoutine;
    float m_heroCellAutoRefreshTimer = 0.0f;
    float m_debugInfoAutoRefreshTimer = 0.0f;
    bool m_virtualShootButtonPressed = false;
    bool m_physicalShootButtonPressed = false;
};

} // namespace View
