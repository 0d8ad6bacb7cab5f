#pragma once

#include "presentation/characters/CharacterView.h"
#include "presentation/views/ViewProvider.h"

#include <optional>
#include <span>

namespace Engine
{
struct PointerEvent;
}

namespace GameLogic
{
struct CharacterInstance;
}

namespace View
{

class CharacterMenuCamera;

/// A turntable far from the arena, on which the menus show live heroes that the player can spin.
class MenuAvatarScene final : public Component
{
public:
    /// Added to the drag every frame, in its pixels.
    float AutoRotationSpeed = 0.0f;

    Transform& RotationRoot() const { return *m_rotationRoot; }
    /// Its texture exists from the first Show on.
    View::CharacterMenuCamera& CharacterMenuCamera() const { return *m_camera; }
    /// One slot for each hero shown; a slot may be null.
    std::span<CharacterView* const> CharacterViews() const { return m_characterViews; }

    void Show(const GameLogic::CharacterInstance& hero, bool skipPreInitialize = false);
    /// Up to four stand back to back.
    void Show(std::span<const GameLogic::CharacterInstance> heroes, bool skipPreInitialize = false);
    void Hide();

    /// Hides the heroes and stops the turntable.
    void PreInitialize();
    /// Starts the camera.
    void PostInitialize();
    void StopCurrentRotation();

    /// Keeps the slot's view if it is of the same model.
    CharacterView& LoadCharacterView(const GameLogic::CharacterInstance& hero, std::size_t slot);

    /// The turn coasts on after the finger lifts.
    void OnDrag(const Engine::PointerEvent& event);

private:
    void Awake() override;
    void Update() override;
    void ClearSlot(std::size_t slot);

    std::optional<ViewProvider<CharacterView, GameLogic::CharacterPrefab>> m_provider;
    std::vector<CharacterView*> m_characterViews{nullptr};
    Transform* m_rotationRoot = nullptr;
    View::CharacterMenuCamera* m_camera = nullptr;
    float m_lastDragDeltaX = 0.0f;
};

} // namespace View
