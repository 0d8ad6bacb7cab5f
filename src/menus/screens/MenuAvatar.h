#pragma once

#include "ui/Prelude.h"

#include <span>

namespace Engine
{
class RawImage;
}

namespace GameLogic
{
struct CharacterInstance;
}

namespace View
{

class MenuAvatarScene;
class MenuDragHandler;

/// A menu's window onto the hero's turntable. Dragging across it spins him.
class MenuAvatar final : public Component
{
public:
    Handle<Engine::RawImage> Image;
    /// May be empty.
    Handle<MenuDragHandler> DragHandler;

    void Enable(MenuAvatarScene& scene);
    void Disable();

    // Between Enable and Disable. A group turns by itself.
    void Show(const GameLogic::CharacterInstance& hero, bool resetRotation);
    void Show(std::span<const GameLogic::CharacterInstance> heroes, bool resetRotation);

    void Describe(Fields& fields) override;

private:
    Handle<MenuAvatarScene> m_scene;
};

} // namespace View
