#pragma once

#include "content/economy/ResourceType.h"
#include "menus/rewards/ResourceGainVisualizer.h"
#include "ui/layer/RootMenu.h"

namespace GameLogic
{
struct Player;
struct Reward;
} // namespace GameLogic

namespace View
{

class ResourceBlock;
class TutorialHand;

/// The counters of coins, energy and gems over the menus. They follow the profile by themselves, except for a gain
/// that was made without its visualisation: whoever made that flies what was really gained to them.
class ResourceHud final : public RootMenu
{
public:
    static constexpr float DefaultReferenceDuration = 0.8f;
    static constexpr int MaxResourceFlyToHudCount = 10;
    static constexpr int ResourceFlyToHudCountRandomVariation = 4;

    /// Positions are screen pixels.
    struct FlightRequest
    {
        std::int64_t Amount = 0;
        std::span<const std::shared_ptr<Engine::Sprite>> Sprites;
        Vector2 Source;
        Vector2 Target;
        App::MinMax LocalScale{0.2f, 0.2f};
        float ReferenceDuration = DefaultReferenceDuration;
        View::ResourceGainVisualizer::StepCallback OnStep;
        // These two follow from the amount unless they are given.
        std::optional<float> MaxOffsetDistance;
        std::optional<int> SpriteCount;
        std::function<void()> OnEnd;
    };

    Handle<View::ResourceGainVisualizer> ResourceGainVisualizer;
    Handle<ResourceBlock> Coins;
    Handle<ResourceBlock> Energy;
    Handle<ResourceBlock> Gems;
    Handle<View::TutorialHand> TutorialHand;

    void Initialize(Engine::Camera& menuCamera);
    void Show();
    void Hide();
    /// Stops every flight, and shows what the profile holds.
    void ResetCounters() const;
    Engine::Canvas& Canvas() const;

    /// Only a reward that is a resource flies.
    void FlyToHudReward(const GameLogic::Reward& reward, Vector2 sourceScreenPos);
    /// The counter is credited as the icons arrive. Scrolls fly to the main menu's upgrade button.
    void FlyToHudResourceGain(GameLogic::ResourceType resourceType, std::int64_t amount, Vector2 sourceScreenPos);
    void FlyToHud(const FlightRequest& request) const;

    void OnEnergyButtonClicked();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnResourcesGained(const GameLogic::Player&, GameLogic::ResourceType type, std::int64_t amount,
                           bool customVisualization);
    /// Null for a resource without a counter.
    const ResourceBlock* BlockOf(GameLogic::ResourceType type) const;
    Vector3 DestinationOf(GameLogic::ResourceType type) const;
    void Celebrate(GameLogic::ResourceType type) const;
};

} // namespace View
