/*
 * Puts a template into the scene for a picture and takes it away again. The loaded template is
 * stripped of whatever is not on the list of visible kinds, then copied, scaled if its name is
 * that of a character, and switched on. Bounds and triangle counts are worked out afresh from the
 * live copy at each call.
 */
#include "gallery/Exhibit.h"

#include "content/characters/ConfigCharacterPrefabs.h"
#include "engine/animation/BlendShapes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Templates.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Gallery
{
namespace
{

using namespace Engine;

template <typename... Kinds>
bool IsAnyOf(const Component& component)
{
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

// Strips the loaded object itself, before the copy is made, so the unwanted components are never
// instantiated.
SceneObject& KeepOnlyLooks(SceneObject& stored)
{
    for (Component* component : stored.GetComponentsInChildren<Component>(Inactive::Include))
    {
        if (!IsAnyOf<Renderer, ClipPlayer, BlendShapes, Camera, CanvasElement, RectTransform>(*component))
            DestroyImmediate(*component);
    }
    return stored;
}

template <typename Kind>
std::optional<Bounds> BoundsOfAll(const SceneObject& root)
{
    // Starts empty and not with a default box, which would draw the origin into the bounds of
    // things that stand elsewhere.
    std::optional<Bounds> bounds;
    for (const Kind* renderer : root.GetComponentsInChildren<Kind>())
    {
        if (bounds)
            bounds->Encapsulate(renderer->WorldBounds());
        else
            bounds = renderer->WorldBounds();
    }
    return bounds;
}

} // namespace

Exhibit::Exhibit(std::string_view path, Transform* parent)
    : m_object(&Instantiate(KeepOnlyLooks(LoadTemplate(path)), parent))
{
    // A name that is no CharacterPrefab leaves m_character null, and the scale untouched.
    if (const auto prefab = ParseEnum<GameLogic::CharacterPrefab>(m_object->Name()))
        m_character = Config::ConfigCharacterPrefabs::GetTemplate(*prefab);
    if (Transform* avatar = m_object->GetTransform().FindDescendant("AvatarRoot"); avatar && m_character)
        avatar->SetLocalScale(Vector3(m_character->AvatarScale));
    m_object->SetActive(true);
}

Exhibit::~Exhibit()
{
    // The handle is tested because the object may have been destroyed by other means before this.
    if (m_object)
        DestroyImmediate(*m_object);
}

Bounds Exhibit::GetBounds() const
{
    // Without any renderer this gives default bounds, and not an error.
    return BoundsOfAll<MeshRenderer>(*m_object).value_or(BoundsOfAll<Renderer>(*m_object).value_or(Bounds()));
}

int Exhibit::TriangleCount() const
{
    int count = 0;
    for (const MeshRenderer* renderer : m_object->GetComponentsInChildren<MeshRenderer>())
        count += renderer->SharedMesh() ? renderer->SharedMesh()->TriangleCount() : 0;
    return count;
}

void Exhibit::Restart() const
{
    m_object->SetActive(false);
    m_object->SetActive(true);
}

} // namespace Gallery
