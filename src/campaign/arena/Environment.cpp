/*
 * Prepares an environment as it awakes: it collects the markers under three roots, measures the
 * ground and gives the floor its own texture offset. Later code reads only the gathered lists and
 * bounds, so markers added after Awake go unseen.
 */
#include "campaign/arena/Environment.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/resources/Material.h"

namespace GameLogic
{
namespace
{

Environment::Markers MarkersUnder(const Transform* root)
{
    // An unset root counts as a root without markers, so it needs no check later.
    return root ? root->Owner().GetComponentsInChildren<SpawnpointMarker>() : Environment::Markers();
}

} // namespace

REGISTER_COMPONENT(Environment);

void Environment::Describe(Fields& fields)
{
    fields("Ground", Ground);
    fields("PortalSpawnpointsRoot", PortalSpawnpointsRoot);
    fields("CornerSpawnpointRoot", CornerSpawnpointRoot);
    fields("PropSpawnpointRoot", PropSpawnpointRoot);
    fields("PreventDecalSpawning", PreventDecalSpawning);
}

void Environment::Awake()
{
    if (!Ground)
        throw Engine::AssetError(Owner().Name() + ": an environment needs its \"Ground\"");
    m_portalSpawnpoints = MarkersUnder(PortalSpawnpointsRoot);
    m_cornerSpawnpoints = MarkersUnder(CornerSpawnpointRoot);
    m_propSpawnpoints = MarkersUnder(PropSpawnpointRoot);
    m_gameplayBounds.Encapsulate(Ground->RequireComponent<Engine::Collider>().WorldBounds());
    ShiftFloorTexture();
}

// So that no two rooms have quite the same floor.
void Environment::ShiftFloorTexture() const
{
    auto* floor = Ground->GetComponent<Engine::MeshRenderer>();
    if (!floor)
        return;
    // The shared material may be in use by other renderers, so the offset goes on a copy and the
    // stored one stays as it was.
    const std::shared_ptr<Engine::Material> material = floor->SharedMaterial()->Copy();
    const float x = Engine::Random().Range(-1.0f, 1.0f);
    material->SetMainTextureOffset({x, Engine::Random().Range(-1.0f, 1.0f)});
    material->SetName(material->Name() + "_INSTANCE");
    floor->SetSharedMaterial(material);
}

SpawnpointMarker* Environment::GetPortalSpawnpointForDirection(Direction direction) const
{
    // North maps to index 0, and the value two after it to index 2, the south marker. A value
    // before North gives a negative index and so null.
    const int index = static_cast<int>(direction) - static_cast<int>(Direction::North);
    return index >= 0 && index < std::ssize(m_portalSpawnpoints) ? m_portalSpawnpoints[index] : nullptr;
}

} // namespace GameLogic
