/*
 * Keeps hero views in numbered slots on a turntable and films them with a camera of its own. Show
 * hides the old heroes, fills the slots and starts the camera, while OnDrag stores a pull that
 * Update turns into rotation and lets fade. Awake makes the provider, the turntable and the
 * camera, so it must have run before anything is shown.
 */
#include "presentation/preview/MenuAvatarScene.h"

#include "campaign/heroes/CharacterInstance.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/pointers/PointerEvent.h"
#include "engine/render/renderers/Renderer.h"
#include "presentation/preview/CharacterMenuCamera.h"
#include "ui/layer/Binder.h"
#include "ui/layer/MaterialResources.h"

namespace View
{

namespace
{

/// Puts the model and its shadow, but not the indicators, where the menu camera sees them.
void DressForMenu(const CharacterView& view)
{
    for (const Transform* part : {view.AvatarRoot, view.Dropshadow()})
    {
        if (part)
            App::SceneObjectExtensions::SetLayerRecursively(part->Owner(), App::Layers::Get().HeroCharacter);
    }
    if (Transform* shadow = view.Dropshadow())
    {
        shadow->SetLocalPosition({});
        shadow->Owner().GetComponentInChildren<Engine::Renderer>()->SetSharedMaterial(
            Binder::MaterialResources->DropshadowMenu());
    }
}

// Each hero stands 0.8 from the centre and looks outward: slot 0 to the right, slot 1 forward,
// slot 2 left and slot 3 back. A higher slot keeps the pose it has.
void PlaceOnCross(Transform& hero, std::size_t slot)
{
    constexpr std::array Arms{Axis::Right, Axis::Forward, Axis::Left, Axis::Back};
    if (slot < Arms.size())
        hero.SetLocalPose(Arms[slot] * 0.8f, Engine::LookRotation(Arms[slot]), Vector3(1.0f));
}

} // namespace

void MenuAvatarScene::Awake()
{
    m_provider.emplace(GetTransform());
    m_rotationRoot = &Engine::CreateObject("RotationRoot", &GetTransform()).GetTransform();
    SceneObject& camera = Engine::Instantiate(Engine::LoadTemplate("Prefabs/Ui/CharacterMenuCamera"), &GetTransform());
    m_camera = &camera.RequireComponent<View::CharacterMenuCamera>();
    // Disabled until PostInitialize, so it holds no render texture before something is shown.
    m_camera->SetEnabled(false);
}

void MenuAvatarScene::Show(const GameLogic::CharacterInstance& hero, bool skipPreInitialize)
{
    if (!skipPreInitialize)
        PreInitialize();
    LoadCharacterView(hero, 0);
    PostInitialize();
}

void MenuAvatarScene::Show(std::span<const GameLogic::CharacterInstance> heroes, bool skipPreInitialize)
{
    // A lone hero goes to the other overload and so stands in the centre, not on an arm of the
    // cross.
    if (heroes.size() == 1)
        return Show(heroes.front(), skipPreInitialize);
    if (!skipPreInitialize)
        PreInitialize();
    for (std::size_t slot = 0; slot < heroes.size(); ++slot)
        PlaceOnCross(LoadCharacterView(heroes[slot], slot).GetTransform(), slot);
    // Gives back the views left from a larger group: three heroes after four empty slot 3. The
    // vector keeps its length, so that slot is null afterwards. An empty span clears every slot.
    for (std::size_t slot = heroes.size(); slot < m_characterViews.size(); ++slot)
        ClearSlot(slot);
    PostInitialize();
}

void MenuAvatarScene::Hide()
{
    for (const CharacterView* view : m_characterViews)
    {
        if (view)
            view->Owner().SetActive(false);
    }
}

void MenuAvatarScene::PreInitialize()
{
    Hide();
    StopCurrentRotation();
}

void MenuAvatarScene::PostInitialize()
{
    m_camera->TargetTm = &GetTransform();
    m_camera->SetEnabled(true);
}

void MenuAvatarScene::StopCurrentRotation()
{
    // Only the motion ends; the turntable stays at the angle it has reached.
    AutoRotationSpeed = 0.0f;
    m_lastDragDeltaX = 0.0f;
}

void MenuAvatarScene::ClearSlot(std::size_t slot)
{
    // The slot is emptied before the view is given back, so it never points to a view that the
    // provider has taken.
    if (CharacterView* view = std::exchange(m_characterViews[slot], nullptr))
        m_provider->OnDestroy(*view);
}

CharacterView& MenuAvatarScene::LoadCharacterView(const GameLogic::CharacterInstance& hero, std::size_t slot)
{
    // The vector only grows here, and new slots are null. Asking for slot 2 in a vector of one
    // makes it three long.
    m_characterViews.resize(std::max(m_characterViews.size(), slot + 1));
    if (!m_characterViews[slot] || m_characterViews[slot]->Type() != hero.Template->Prefab)
    {
        ClearSlot(slot);
        m_characterViews[slot] = &m_provider->Instantiate(hero.Template->Prefab);
    }

    CharacterView& view = *m_characterViews[slot];
    view.Owner().SetName("MenuCharacterView_" + hero.CharacterId);
    view.GetTransform().SetParent(m_rotationRoot);
    // A kept view may still have its place on the cross, so the pose is reset. The group Show sets
    // the new place after this.
    view.GetTransform().SetLocalPose({}, {}, Vector3(1.0f));
    DressForMenu(view);
    view.Owner().SetActive(true);
    view.SetVisibility(true);
    return view;
}

void MenuAvatarScene::OnDrag(const Engine::PointerEvent& event)
{
    // Replaces the last pull and does not add to it, so of several drags in one frame the last
    // counts.
    m_lastDragDeltaX = event.Delta.x;
}

void MenuAvatarScene::Update()
{
    if (const float pull = m_lastDragDeltaX + AutoRotationSpeed; std::abs(pull) > 0.1f)
    {
        // The turn goes against the pull and is limited for each frame: a pull of 20 gives -7
        // degrees, and one of 200 would give -70 but is held at -35.
        const float degrees = Engine::Clamp(-0.35f * pull, -35.0f, 35.0f);
        m_rotationRoot->SetRotation(Engine::AngleAxis(degrees, Axis::Up) * m_rotationRoot->Rotation());
    }
    // Only the drag fades, not AutoRotationSpeed. With no auto rotation, a pull of 20 drops below
    // the 0.1 threshold after 86 frames.
    m_lastDragDeltaX *= 0.94f;
}

} // namespace View
