/*
 * Flies icons from one screen point to another and hands out an amount in shares as they land.
 * Animate takes a pooled record, splits the amount over its icons and launches each with random
 * looks and its own lifetime. Update then advances the active records, which places their icons,
 * reports arrivals and releases a record after its last one. Initialize must come first, since it
 * sets the camera and both pools.
 */
#include "menus/rewards/ResourceGainVisualizer.h"

#include "core/math/MathUtil.h"
#include "core/random/IRandom.h"
#include "core/settings/ConfigApp.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "gameplay/objects/PlainProvider.h"
#include "ui/layer/Binder.h"

namespace View
{
namespace
{

using Engine::Random;

constexpr int PrewarmedIcons = 64;
constexpr float MaxTiltDegrees = 15.0f;

} // namespace

REGISTER_COMPONENT(ResourceGainVisualizer);

// Source and Target stay, since Animate overwrites them. Dropping the callbacks also frees what
// they captured.
void ResourceGainVisualizer::ResourceAnimation::CleanUpForReuse()
{
    ElapsedTime = 0.0f;
    Icons = {};
    NumSprites = 0;
    ResourceChunks.clear();
    ResourceChunkIndex = 0;
    OnStep = nullptr;
    OnEnd = nullptr;
}

void ResourceGainVisualizer::Initialize(Engine::Camera& canvasCamera)
{
    if (Initialized())
    {
        Binder::Log->Error("Already initialized once, re-initializing might lead to orphan resource objects");
        return;
    }
    m_canvasCamera = &canvasCamera;
    constexpr auto Doubling = App::ObjectPoolExpansionMethod::DOUBLE;
    m_iconPool.emplace(std::make_unique<ResourceGainImageProvider>(GetTransform()), PrewarmedIcons, Doubling, true);
    m_animationPool.emplace(std::make_unique<GameLogic::PlainProvider<ResourceAnimation>>("ResourceAnimationProvider"),
                            MaxConcurrentAnimationObjects, Doubling, true);
}

const ResourceGainVisualizer::ResourceAnimation* ResourceGainVisualizer::Animate(const Flight& flight)
{
    if (!Initialized())
    {
        Binder::Log->Error("Not initialized");
        return nullptr;
    }

    ResourceAnimation& swarm = m_animationPool->GetObject();
    swarm.Source = flight.Source;
    swarm.Target = flight.Target;
    swarm.OnStep = flight.OnStep;
    swarm.OnEnd = flight.OnEnd;
    // A request for 40 icons flies 32. With none, nothing is delivered, and the next Update ends
    // the swarm with OnEnd alone.
    swarm.NumSprites = std::clamp(flight.SpriteAmount, 0, MaxSpritesPerAnimationObject);
    if (swarm.NumSprites > 0)
        App::MathUtil::DistributeValuesIntoChunksLong(flight.Amount, swarm.NumSprites, swarm.ResourceChunks);
    for (ResourceAnimation::Icon& icon : std::span(swarm.Icons).first(swarm.NumSprites))
    {
        icon = Launch(flight, swarm.NumSprites == 1);
        // Placed at once, so that the icon does not show at the spot of its last use until the
        // first Update.
        Place(swarm, icon);
    }
    return m_activeResourceAnimations.emplace_back(&swarm);
}

ResourceGainVisualizer::ResourceAnimation::Icon ResourceGainVisualizer::Launch(const Flight& flight, bool isAlone)
{
    ResourceGainImage& image = m_iconPool->GetObject();
    image.GetTransform().SetAsLastSibling();
    image.Image->SetSprite(flight.Sprites[Binder::EngineRandom->Range(0, static_cast<int>(flight.Sprites.size()))]);
    image.Owner().SetActive(true);

    const float scale = Random().Range(flight.LocalScale.Min, flight.LocalScale.Max);
    const float tilt = isAlone ? 0.0f : Random().Range(-MaxTiltDegrees, MaxTiltDegrees);
    image.GetTransform().SetLocalRotation(Engine::Euler(0.0f, 0.0f, tilt));

    const Vector2 along = Normalized(flight.Target - flight.Source);
    const float screenShare = static_cast<float>(Engine::Screen::Width()) / Config::ConfigApp::ReferenceScreenSize.x;
    // On a screen twice as wide as the reference, a maximum offset of 100 allows up to 200 pixels
    // to either side.
    const float swerve = Random().Range(-1.0f, 1.0f) * flight.MaxOffsetDistance * screenShare;
    // The bulge is at right angles to the line of flight: for a flight to the right it points
    // straight up or down.
    return {.Image = &image,
            .Scale = scale,
            .Bulge = Vector2(-along.y, along.x) * swerve,
            .Lifetime = Random().Range(flight.Duration.Min, flight.Duration.Max)};
}

void ResourceGainVisualizer::Place(const ResourceAnimation& swarm, const ResourceAnimation::Icon& icon) const
{
    // An icon without a lifetime counts as arrived, which avoids a division by zero.
    const float t = icon.Lifetime > 0.0f ? Engine::Clamp01(swarm.ElapsedTime / icon.Lifetime) : 1.0f;
    // The sine is zero at both ends, so the bulge bends the path without moving its start or its
    // target.
    const Vector2 onScreen = Engine::Lerp(swarm.Source, swarm.Target, Easing::Apply(t, Easing::Function::IN_QUART)) +
                             icon.Bulge * std::sin(t * Engine::Pi);

    Transform& place = icon.Image->GetTransform();
    // At t = 0.125 the icon has half its scale, and from 0.25 on all of it.
    place.SetLocalScale(Vector3(icon.Scale * std::min(t / ScaleInDurationPct, 1.0f)));
    if (const auto position = ScreenPointToWorldPoint(RectTransform::Of(Owner()), onScreen, m_canvasCamera.Get()))
        place.SetPosition(*position);
}

void ResourceGainVisualizer::Update()
{
    // Backwards and by index, since a callback may start flights or stop them all.
    for (std::size_t i = m_activeResourceAnimations.size(); i-- > 0;)
    {
        // If a callback stops all flights while i is 3, the list is empty and the indices 2 to 0
        // are skipped.
        if (i < m_activeResourceAnimations.size())
            Advance(*m_activeResourceAnimations[i]);
    }
}

void ResourceGainVisualizer::Advance(ResourceAnimation& swarm)
{
    swarm.ElapsedTime += Engine::Time::UnscaledDelta();
    int arrived = 0;
    std::int64_t delivered = 0;
    for (ResourceAnimation::Icon& icon : swarm.Icons)
    {
        // Null for slots beyond NumSprites as well as for icons that have landed.
        if (!icon.Image)
            continue;
        Place(swarm, icon);
        if (swarm.ElapsedTime <= icon.Lifetime)
            continue;
        m_iconPool->ReturnObject(*std::exchange(icon.Image, nullptr));
        delivered += swarm.ResourceChunks[swarm.ResourceChunkIndex++];
        ++arrived;
    }

    // The record is done with before anyone hears of it.
    const bool isOver = swarm.ResourceChunkIndex == swarm.NumSprites;
    // Copies are needed, since cleaning the record for reuse clears its callbacks, and a callback
    // may itself stop this flight.
    const StepCallback onStep = arrived > 0 ? swarm.OnStep : nullptr;
    const std::function<void()> onEnd = isOver ? swarm.OnEnd : nullptr;
    if (isOver)
        Release(swarm);
    Notify(onStep, arrived, delivered);
    Notify(onEnd);
}

void ResourceGainVisualizer::Release(ResourceAnimation& swarm)
{
    for (const ResourceAnimation::Icon& icon : swarm.Icons)
    {
        if (icon.Image)
            m_iconPool->ReturnObject(*icon.Image);
    }
    std::erase(m_activeResourceAnimations, &swarm);
    m_animationPool->ReturnObject(swarm);
}

void ResourceGainVisualizer::StopAll()
{
    while (HasActiveAnimations())
        Release(*m_activeResourceAnimations.back());
}

void ResourceGainVisualizer::EmptyAllActiveAnimationResourceChunks()
{
    // The lists keep their length, because Advance still reads one share for each icon. OnStep
    // then reports arrivals with zero delivered.
    for (ResourceAnimation* swarm : m_activeResourceAnimations)
        std::ranges::fill(swarm->ResourceChunks, 0);
}

} // namespace View
