/*
 * Puts the rendered picture of an avatar scene into a menu image and routes drags to that scene.
 * Enable must come first, since both Show and Disable use the scene it stores.
 */
#include "menus/screens/MenuAvatar.h"

#include "campaign/heroes/CharacterInstance.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/resources/Texture.h"
#include "presentation/preview/CharacterMenuCamera.h"
#include "presentation/preview/MenuAvatarScene.h"
#include "ui/input/MenuDragHandler.h"

namespace View
{

REGISTER_COMPONENT(MenuAvatar);

void MenuAvatar::Describe(Fields& fields)
{
    fields("Image", Image);
    fields("DragHandler", DragHandler);
}

void MenuAvatar::Enable(MenuAvatarScene& scene)
{
    m_scene = &scene;
    if (DragHandler)
        DragHandler->OnDragged.Add(&scene, &MenuAvatarScene::OnDrag);
    Image->SetEnabled(true);
}

void MenuAvatar::Disable()
{
    // The listener is removed by the scene it was added with, so the stored handle must still
    // point to that scene.
    if (DragHandler)
        DragHandler->OnDragged.RemoveAll(m_scene.Get());
    Image->SetEnabled(false);
    m_scene->Hide();
}

void MenuAvatar::Show(const GameLogic::CharacterInstance& hero, bool resetRotation)
{
    Show(std::span(&hero, 1), resetRotation);
}

void MenuAvatar::Show(std::span<const GameLogic::CharacterInstance> heroes, bool resetRotation)
{
    const bool isAlone = heroes.size() == 1;
    m_scene->Show(heroes);
    // A lone hero stands still, turned to 15 degrees; a group spins, starting from -40. An empty
    // span counts as a group.
    m_scene->AutoRotationSpeed = isAlone ? 0.0f : 0.3f;
    Image->SetTexture(m_scene->CharacterMenuCamera().RenderTexture());
    if (resetRotation)
        m_scene->RotationRoot().SetLocalRotation(Engine::AngleAxis(isAlone ? 15.0f : -40.0f, Axis::Up));
}

} // namespace View
