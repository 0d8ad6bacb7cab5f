#pragma once

#include "core/pools/ObjectPool.h"
#include "core/random/MinMax.h"
#include "menus/rewards/ResourceGainImage.h"

#include <span>

namespace View
{

/// Flies swarms of icons across the screen on real time. Each icon carries a share of an amount.
class ResourceGainVisualizer final : public Component
{
public:
    /// An icon grows to its size during this share of its flight.
    static constexpr float ScaleInDurationPct = 0.25f;
    static constexpr int MaxSpritesPerAnimationObject = 32;
    static constexpr int MaxConcurrentAnimationObjects = 16;

    /// Called in each frame in which icons arrive, with how many they are and what they carry together.
    using StepCallback = std::function<void(int arrived, std::int64_t delivered)>;

    /// One swarm. Positions are screen pixels.
    struct Flight
    {
        /// Each icon picks one; there must be some.
        std::span<const std::shared_ptr<Engine::Sprite>> Sprites;
        Vector2 Source;
        Vector2 Target;
        std::int64_t Amount = 0;
        int SpriteAmount = 1;
        App::MinMax Duration{};
        App::MinMax LocalScale{1.0f, 1.0f};
        /// How far an icon may swerve, on a screen as wide as the reference.
        float MaxOffsetDistance = 0.0f;
        StepCallback OnStep;
        std::function<void()> OnEnd;
    };

    /// A swarm under way.
    struct ResourceAnimation final : App::IPoolable
    {
        struct Icon
        {
            /// Null once it has arrived.
            ResourceGainImage* Image = nullptr;
            float Scale = 1.0f;
            Vector2 Bulge;
            float Lifetime = 0.0f;
        };

        Vector2 Source;
        Vector2 Target;
        float ElapsedTime = 0.0f;
        std::array<Icon, MaxSpritesPerAnimationObject> Icons;
        int NumSprites = 0;
        /// Delivered in this order, whichever icon arrives.
        std::vector<std::int64_t> ResourceChunks;
        int ResourceChunkIndex = 0;
        StepCallback OnStep;
        std::function<void()> OnEnd;

        void CleanUpForReuse() override;
    };

    void Initialize(Engine::Camera& canvasCamera);
    bool Initialized() const { return static_cast<bool>(m_canvasCamera); }

    /// Null before Initialize. The record is good until the flight ends.
    const ResourceAnimation* Animate(const Flight& flight);
    /// No callbacks run.
    void StopAll();
    /// The icons fly on, but deliver nothing.
    void EmptyAllActiveAnimationResourceChunks();

    bool HasActiveAnimations() const { return !m_activeResourceAnimations.empty(); }
    int NumActiveAnimations() const { return static_cast<int>(m_activeResourceAnimations.size()); }

private:
    void Update() override;

    ResourceAnimation::Icon Launch(const Flight& flight, bool isAlone);
    void Place(const ResourceAnimation& swarm, const ResourceAnimation::Icon& icon) const;
    void Advance(ResourceAnimation& swarm);
    void Release(ResourceAnimation& swarm);

    Handle<Engine::Camera> m_canvasCamera;
    std::optional<App::ObjectPool<ResourceGainImage>> m_iconPool;
    std::optional<App::ObjectPool<ResourceAnimation>> m_animationPool;
    std::vector<ResourceAnimation*> m_activeResourceAnimations;
};

} // namespace View
