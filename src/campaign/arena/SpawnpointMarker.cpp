/*
 * Turns a marker's title into a block category, and lets designers preview a block on it. The
 * preview hangs under a child object of its own, so that ClearPreview can remove it whole; Awake
 * does so too.
 */
#include "campaign/arena/SpawnpointMarker.h"

#include "campaign/arena/ArenaResources.h"
#include "content/arena/ConfigEnvironment.h"
#include "core/random/EngineRandom.h"
#include "core/random/Picks.h"
#include "engine/assets/Fields.h"

namespace GameLogic
{

REGISTER_COMPONENT(SpawnpointMarker);

void SpawnpointMarker::Describe(Fields& fields)
{
    fields("Title", Title);
    fields("RandomRotation", RandomRotation);
}

EnvBlockCategory SpawnpointMarker::Category() const
{
    const auto category = Engine::ParseEnum<EnvBlockCategory>(Title);
    if (!category)
        throw Engine::AssetError(Owner().Path() + ": the title \"" + Title + "\" names no block category");
    return *category;
}

void SpawnpointMarker::TryPreview()
{
    ClearPreview();
    PreviewRoot = &Engine::CreateObject("PreviewRoot", &GetTransform()).GetTransform();

    // Unlike Category, an unknown title is no error here: it gives no pool, hence an empty id and
    // a bare preview root.
    const auto category = Engine::ParseEnum<EnvBlockCategory>(Title);
    const auto* pool =
        category ? Config::ConfigEnvironment::EnvBlockSpawnPools()[PreviewEnvironment].Find(*category) : nullptr;
    App::EngineRandom random;
    const std::string id = pool ? App::LangUtil::GetRandomValueFromListWithWeights(*pool, random) : "";
    if (id.empty())
        return;

    Transform& block = EnvironmentResources().InstantiateEnvBlock(id).GetTransform();
    block.SetParent(PreviewRoot.Get());
    // A zero local position puts the block exactly on the marker, and without a random yaw it
    // takes the marker's rotation.
    block.SetLocalPosition({});
    block.SetLocalRotation(Engine::Euler(0.0f, RandomRotation ? random.Range(0.0f, 360.0f) : 0.0f, 0.0f));
}

void SpawnpointMarker::ClearPreview()
{
    // The handle is not among the described fields, so a preview that was stored with the marker
    // can only be found by its name.
    if (const Transform* preview = PreviewRoot ? PreviewRoot.Get() : GetTransform().Find("PreviewRoot"))
        Engine::Destroy(preview->Owner());
    PreviewRoot = nullptr;
}

} // namespace GameLogic
