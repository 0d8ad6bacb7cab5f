/*
 * Shows a pick-up through its phases, of which Update runs one a frame: waiting, hopping out of
 * the drop, flying to the collector, or blinking before it expires. The order of the tests
 * matters, because a spawn delay holds back everything else, and the hop needs a collectible, so a
 * detached view goes straight to its flight. The flight ends with the view giving itself back to
 * GameplayView.
 */
#include "presentation/views/CollectibleView.h"

#include "content/ConfigGameplay.h"
#include "gameplay/characters/Character.h"
#include "gameplay/objects/Collectible.h"
#include "gameplay/room/ActiveGameplay.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/views/FixedStepMotion.h"
#include "presentation/views/GameplayView.h"
#include "ui/layer/Binder.h"

namespace View
{

using namespace Config::ConfigGameplay;

REGISTER_COMPONENT(CollectibleView);

void CollectibleView::Attach(const GameLogic::Collectible& collectible, GameplayView& owner)
{
    m_collectible = &collectible;
    m_gameplayView = &owner;
    m_activationTarget = nullptr;
    m_color = collectible.Template->Color;
    m_speed = CollectiblePickupSpeed.GetRandom(*owner.ActiveGameplay()->Random);
    m_spawnDelayTimer = collectible.SpawnDelay;
    // A collectible that lies where it spawned has no way to go, so it skips the hop.
    m_spawnTimer = IsZero(collectible.Pos - collectible.SpawnOrigin) ? 0.0f : CollectibleSpawnDuration;
    m_blinkingTimer = 0.0f;

    Owner().SetName(fmt::format("{}_view_{}", collectible.Id(), EnumName(m_type)));
    GetTransform().SetPosition(collectible.SpawnOrigin);
    FixedStepMotion::Face(GetTransform(), collectible.Forward);
    // Hiding is a scale of zero and leaves the object active, so Update can still count the delay
    // down.
    SetShown(m_spawnDelayTimer <= 0.0f);
}

void CollectibleView::Update()
{
    const float dt = Engine::Time::Delta();
    if (m_spawnDelayTimer > 0.0f)
    {
        m_spawnDelayTimer -= dt;
        SetShown(m_spawnDelayTimer <= 0.0f);
    }
    else if (m_collectible && m_spawnTimer > 0.0f)
        Hop(dt);
    else if (m_activationTarget)
        FlyToCollector(dt);
    else if (m_collectible && m_collectible->HasLimitedLifetime())
        BlinkBeforeExpiry(dt);
}

void CollectibleView::Hop(float dt)
{
    const float progress =
        App::Easing::Apply(1.0f - Engine::Clamp01(m_spawnTimer / CollectibleSpawnDuration), CollectibleSpawnEasing);
    const Vector3 onGround = Engine::Slerp(m_collectible->SpawnOrigin, m_collectible->Pos, progress);
    // The sine is 0 at both ends of the hop and 1 at a progress of 0.5, where the view is at its
    // full arc height.
    const float height = std::sin(progress * Engine::Pi) * CollectibleSpawnArcHeight;
    m_spawnTimer -= dt;
    // Once the time is up the view is set on Pos itself, so no rest of the arc remains.
    GetTransform().SetPosition(m_spawnTimer > 0.0f ? onGround + Axis::Up * height : m_collectible->Pos);
}

void CollectibleView::FlyToCollector(float dt)
{
    constexpr float ArrivalDistance = 0.75f;
    const Vector3 chest = m_activationTarget->GetCenterPoint();
    // Covers a share of the remaining way: a speed of 5 and a frame of 0.02 seconds give a tenth
    // of it. The steps shrink on approach, so arrival is judged by distance.
    const Vector3 position = Engine::Lerp(GetTransform().Position(), chest, m_speed * dt);
    // It may have been collected while blinked out, and would otherwise fly unseen.
    SetShown(true);
    GetTransform().SetPosition(position);
    if (Distance(position, chest) >= ArrivalDistance)
        return;
    Binder::EffectSystem->PlayEffectStatic(chest, EffectType::FlyToHudEnd, {.DynamicParams = m_color});
    // Nothing may touch the view after this, as it goes back to the pool.
    m_gameplayView->DestroyView(*this);
}

void CollectibleView::BlinkBeforeExpiry(float dt)
{
    if (m_collectible->LifetimeTimer >= CollectibleLimitedLifetimeBlinkingPeriod)
        return SetShown(true);
    m_blinkingTimer -= dt;
    if (m_blinkingTimer > 0.0f)
        return;
    m_blinkingTimer = CollectibleLimitedLifetimeBlinkingInterval;
    // Flips the state by reading the scale: zero means hidden, so it is shown now, and the other
    // way round.
    SetShown(IsZero(GetTransform().LocalScale()));
}

void CollectibleView::CleanUpForReuse()
{
    m_collectible = nullptr;
    m_activationTarget = nullptr;
}

} // namespace View
