/*
 * Lends out pooled particle effects, moves those that follow a transform, and takes back the ones
 * that have died. Both Play calls go through Launch, which adds the effect to m_effects, and then
 * replace its Settings; LateUpdate reads those each frame to move the effect, run its clocks and
 * cut it off. Stopping an effect only ends its particles: it stays in m_effects until LateUpdate
 * finds it dead and returns it. CreatePersistentPool has to run before anything is played.
 */
#include "presentation/effects/EffectSystem.h"

#include "content/ConfigObjectPools.h"
#include "core/extensions/ResourceUtil.h"
#include "core/pools/TypedObjectPool.h"
#include "presentation/effects/MuzzleFx.h"
#include "presentation/views/ViewProvider.h"
#include "ui/layer/Binder.h"

namespace View
{

namespace
{

using PoolableParticleSystemProvider = ViewProvider<PoolableParticleSystem, EffectType>;

bool Follows(const PoolableParticleSystem& effect, const Transform& leader)
{
    return effect.Settings.FollowTm && effect.Settings.FollowTm->Get() == &leader;
}

void AdvanceOwnClocks(PoolableParticleSystem& effect)
{
    if (effect.Settings.ManualSimulationWithUnscaledTime)
        effect.Simulate(Engine::Time::UnscaledDelta());
    if (effect.Settings.ManualDurationTimer.Tick(Engine::Time::Delta()))
        effect.StopAndClear();
}

// Serves as the predicate of erase_if, which calls it once for each effect, so that going back to
// the pool and leaving m_effects happen together.
bool ReturnIfSpent(PoolableParticleSystem* effect)
{
    if (effect->IsAlive())
        return false;
    Binder::PersistentParticleEffectPool->ReturnObject(*effect, effect->Type());
    return true;
}

} // namespace

void EffectSystem::CreatePersistentPool()
{
    Binder::PersistentParticleEffectPool.Emplace<App::TypedObjectPool<PoolableParticleSystem, EffectType>>(
        std::make_unique<PoolableParticleSystemProvider>(*App::Binder::PersistentObjectRootTm,
                                                         App::SceneObjectProvider::KeepLayer),
        1, Config::ConfigObjectPools::ParticleEffects(), App::ObjectPoolExpansionMethod::DOUBLE);
}

void EffectSystem::Awake()
{
    const auto pathOf = [](std::string_view name)
    { return fmt::format("{}/{}", PoolableParticleSystem::Folder, name); };
    for (const EffectType type : {EffectType::MuzzleFxHero, EffectType::MuzzleFxEnemy})
        m_muzzleFxs[type] = App::ResourceUtil::LoadSafe<MuzzleFx>(pathOf(EnumName(type)), true);
    m_dropshadow = App::ResourceUtil::LoadSafe(pathOf("Dropshadow"), true);
}

const MuzzleFx* EffectSystem::GetMuzzleFx(EffectType type) const
{
    // Only the types loaded in Awake are in the map, and find adds no entry for the others.
    const auto found = m_muzzleFxs.find(type);
    return found == m_muzzleFxs.end() ? nullptr : found->second;
}

PoolableParticleSystem& EffectSystem::Launch(const Vector3& position, EffectType type, float sizeMultiplier,
                                             const EffectParameter& parameter)
{
    PoolableParticleSystem& effect = Binder::PersistentParticleEffectPool->GetObject(type);
    m_effects.push_back(&effect);
    // The place is set before the object wakes, and the size and the parameter before Play, so
    // that the first particles already have them.
    effect.GetTransform().SetPosition(position);
    effect.Owner().SetActive(true);
    effect.SetMultipliedStartSize(sizeMultiplier, true);
    // With no parameter, Initialize must not run: on an effect with a beam, it would switch the
    // line on.
    if (!std::holds_alternative<std::monostate>(parameter))
        effect.SetDynamicParameters(parameter);
    effect.Play();
    return effect;
}

PoolableParticleSystem& EffectSystem::PlayEffectStatic(const Vector3& worldPos, EffectType type,
                                                       const StaticEffectOptions& options)
{
    PoolableParticleSystem& effect = Launch(worldPos, type, options.StartSizeMultiplier, options.DynamicParams);
    // Replaces all the settings, so nothing of a follow or a checker is left in them.
    effect.Settings = {.ManualDurationTimer = App::Timer(options.ManualDuration),
                       .ManualSimulationWithUnscaledTime = options.ManualSimulationWithUnscaledTime};
    return effect;
}

PoolableParticleSystem& EffectSystem::PlayEffectFollow(Transform& followTm, EffectType type,
                                                       FollowEffectOptions options)
{
    PoolableParticleSystem& effect =
        Launch(followTm.Position(), type, options.StartSizeMultiplier, options.DynamicParams);
    effect.Settings = {.FollowTm = &followTm,
                       .FollowOffset = Axis::Up * options.FollowLift,
                       .SyncFollowTmForwardDirection = options.SyncForwardDirection,
                       .AliveChecker = std::move(options.AliveChecker),
                       .ManualDurationTimer = App::Timer(options.ManualDuration)};
    // The first particles leave before the late update comes round.
    if (options.SyncForwardDirection)
        effect.GetTransform().SetRotation(Engine::LookRotation(followTm.Forward()));
    return effect;
}

PoolableParticleSystem* EffectSystem::GetFollowParticleSystem(const Transform& followTm, EffectType type) const
{
    const auto matches = [&](const auto* effect) { return Follows(*effect, followTm) && effect->Type() == type; };
    const auto found = std::ranges::find_if(m_effects, matches);
    return found == m_effects.end() ? nullptr : *found;
}

bool EffectSystem::HasFollowParticleSystem(const Transform& followTm, EffectType type) const
{
    return GetFollowParticleSystem(followTm, type) != nullptr;
}

void EffectSystem::StopFollowEffect(PoolableParticleSystem& effect, bool fadeOut)
{
    // Letting go of the leader keeps LateUpdate from moving the effect while it fades, and hides
    // it from GetFollowParticleSystem though it is still in m_effects.
    effect.Settings.FollowTm.reset();
    effect.Settings.FollowOffset = {};
    if (fadeOut)
        effect.StopAndFadeOut();
    else
        effect.StopAndClear();
}

void EffectSystem::StopFollowEffects()
{
    // Stopping takes nothing out of m_effects, so the loop may go on.
    for (PoolableParticleSystem* effect : m_effects)
    {
        if (effect->Settings.FollowTm)
            StopFollowEffect(*effect, false);
    }
}

void EffectSystem::StopFollowEffects(const Transform& followTm)
{
    for (PoolableParticleSystem* effect : m_effects)
    {
        if (Follows(*effect, followTm))
            StopFollowEffect(*effect, false);
    }
}

void EffectSystem::StopFollowEffects(const Transform& followTm, EffectType type)
{
    // Ends because each stop clears FollowTm, so the next search passes that effect by.
    while (PoolableParticleSystem* effect = GetFollowParticleSystem(followTm, type))
        StopFollowEffect(*effect, false);
}

void EffectSystem::StopAllEffects()
{
    for (PoolableParticleSystem* effect : m_effects)
        effect->StopAndClear();
}

void EffectSystem::Follow(PoolableParticleSystem& effect)
{
    const PoolableParticleSystem::Playback& settings = effect.Settings;
    const Transform* leader = settings.FollowTm->Get();
    // The checker is asked only while the leader is there and active. It runs inside the walk over
    // m_effects, so it must not start an effect.
    if (!leader || !leader->Owner().IsActiveInHierarchy() || (settings.AliveChecker && !settings.AliveChecker()))
        return StopFollowEffect(effect, false);

    if (settings.SyncFollowTmForwardDirection)
        effect.GetTransform().SetRotation(Engine::LookRotation(leader->Forward()));
    // The offset turns with the leader: a lift of 2 on one lying on its side moves the effect 2
    // sideways.
    effect.GetTransform().SetPosition(leader->Position() + leader->TransformDirection(settings.FollowOffset));
}

void EffectSystem::LateUpdate()
{
    for (PoolableParticleSystem* effect : m_effects)
    {
        if (effect->Settings.FollowTm)
            Follow(*effect);
        AdvanceOwnClocks(*effect);
    }
    // Comes last, so that an effect cut off above goes back to the pool in this same frame.
    std::erase_if(m_effects, ReturnIfSpent);
}

} // namespace View
