/*
 * Keeps the resource counters in step with the profile and flies gains to them. A gain reported on
 * the event bus is queued on its counter at once, unless it is marked for custom visualization.
 * FlyToHudResourceGain shows a gain as flying icons instead, and its step callback credits the
 * counter as they land. Resources without a counter go to the main menu's upgrade button.
 * ResetCounters drops all flights and reads the amounts from the profile again, and both Show and
 * Hide begin with it. Initialize has to come before any flight.
 */
#include "menus/rewards/ResourceHud.h"

#include "campaign/GameState.h"
#include "campaign/profile/Player.h"
#include "content/economy/ConfigResources.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "menus/frame/MenuClicks.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/rewards/ResourceBlock.h"
#include "menus/screens/MainMenuContent.h"
#include "menus/tutorials/TutorialHand.h"
#include "presentation/effects/EffectSystem.h"
#include "ui/animation/ScalePulse.h"
#include "ui/layer/Binder.h"
#include "ui/layer/SpriteResources.h"
#include "ui/widgets/AnimatedTextCounter.h"
#include "ui/widgets/IconWithText.h"

#include <fmt/format.h>

namespace View
{
namespace
{

using Config::ConfigResources::GetResourceTypeConfig;
using Engine::Random;
using GameLogic::ResourceType;

constexpr std::array CountedResources{ResourceType::Coin, ResourceType::Energy, ResourceType::Gem};

/// One icon a unit for a handful; beyond that, one more for every fifty.
int IconCountFor(std::int64_t amount)
{
    constexpr int Usual = ResourceHud::MaxResourceFlyToHudCount;
    constexpr int Variation = ResourceHud::ResourceFlyToHudCountRandomVariation;
    if (amount <= Usual + Variation)
        return static_cast<int>(amount);
    // An amount of 200 gives 14 icons plus a random extra, and from 500 on the base stays at 20.
    // The minimum is taken before the cast, so a huge amount cannot overflow the int.
    return Usual + static_cast<int>(std::min<std::int64_t>(amount / 50, Usual)) + Random().Range(0, Variation + 1);
}

float SpreadFor(int iconCount)
{
    const auto count = static_cast<float>(iconCount);
    // The limit for a lone icon lies between about 21 and 41, and for ten icons between 130 and
    // 330.
    return iconCount > 1 ? 3.0f * count + Random().Range(100.0f, 300.0f) : count + Random().Range(20.0f, 40.0f);
}

IconWithText& UpgradeButton()
{
    return *Binder::MenuContentResources->GetContent<MainMenuContent>(MenuContentType::MainMenuContent).UpgradeButton;
}

} // namespace

REGISTER_COMPONENT(ResourceHud);

void ResourceHud::Describe(Fields& fields)
{
    fields("ResourceGainVisualizer", ResourceGainVisualizer);
    fields("Coins", Coins);
    fields("Energy", Energy);
    fields("Gems", Gems);
    fields("TutorialHand", TutorialHand);
    fields.Handler("OnEnergyButtonClicked", &ResourceHud::OnEnergyButtonClicked);
}

void ResourceHud::OnEnable()
{
    GameLogic::Binder::EventBus->OnResourcesGained.Add(this, &ResourceHud::OnResourcesGained);
}

void ResourceHud::OnDisable()
{
    if (GameLogic::Binder::EventBus)
        GameLogic::Binder::EventBus->OnResourcesGained.RemoveAll(this);
}

Engine::Canvas& ResourceHud::Canvas() const
{
    return Owner().RequireComponent<Engine::Canvas>();
}

void ResourceHud::Initialize(Engine::Camera& menuCamera)
{
    // Flights are aimed with the canvas's camera and placed with the visualizer's, so both must be
    // the same one.
    Canvas().SetWorldCamera(&menuCamera);
    ResourceGainVisualizer->Initialize(menuCamera);
    Energy->Amount->SetPostfix(fmt::format("/{}", GetResourceTypeConfig(ResourceType::Energy).RegenerationCap));
    Gems->Root->SetActive(!GetResourceTypeConfig(ResourceType::Gem).IsDisabled);
    TutorialHand->Hide();
}

void ResourceHud::Show()
{
    // Done first, so that the counters are right as soon as they are seen.
    ResetCounters();
    Owner().SetActive(true);
}

void ResourceHud::Hide()
{
    ResetCounters();
    TutorialHand->Hide();
    Owner().SetActive(false);
}

void ResourceHud::ResetCounters() const
{
    // Flights stop before the counters snap. A gain in flight is already in the profile, so an
    // icon landing later would add its share a second time.
    ResourceGainVisualizer->StopAll();
    for (const ResourceType type : CountedResources)
        BlockOf(type)->SnapTo(GameLogic::LoadedPlayer().Resources.GetResourceAmount(type));
}

void ResourceHud::OnEnergyButtonClicked()
{
    TryOpenPopup(MenuContentType::EnergyPopupContent);
}

const ResourceBlock* ResourceHud::BlockOf(ResourceType type) const
{
    switch (type)
    {
    case ResourceType::Coin: return &*Coins;
    case ResourceType::Energy: return &*Energy;
    case ResourceType::Gem: return &*Gems;
    default: return nullptr;
    }
}

Vector3 ResourceHud::DestinationOf(ResourceType type) const
{
    if (const ResourceBlock* block = BlockOf(type))
        return block->IconTm->GetTransform().Position();
    const RectTransform& button = UpgradeButton().RectTm();
    // The centre of the rect is used, because the transform's own position depends on the pivot.
    return button.GetTransform().TransformPoint({button.LocalRect().Center(), 0.0f});
}

void ResourceHud::Celebrate(ResourceType type) const
{
    const ResourceBlock* block = BlockOf(type);
    // A resource without a counter borrows the colour of ScrollBoots.
    const Color tint = GetResourceTypeConfig(block ? type : ResourceType::ScrollBoots).Color;
    Binder::EffectSystem->PlayEffectStatic(DestinationOf(type), EffectType::FlyToHudEnd,
                                           {.ManualSimulationWithUnscaledTime = true, .DynamicParams = tint});
    if (block)
        block->Pulse();
    else
        UpgradeButton().ScalePulse->Play();
}

void ResourceHud::OnResourcesGained(const GameLogic::Player&, ResourceType type, std::int64_t amount,
                                    bool customVisualization)
{
    // Leaving custom gains alone keeps them from being counted twice, here and again when their
    // icons land.
    const ResourceBlock* block = BlockOf(type);
    if (customVisualization || !block)
        return;
    block->Amount->Queue(amount);
    // Zero and negative amounts are queued as well, but without effect or pulse.
    if (amount > 0)
        Celebrate(type);
}

void ResourceHud::FlyToHudReward(const GameLogic::Reward& reward, Vector2 sourceScreenPos)
{
    if (reward.Category == GameLogic::RewardCategory::Resource)
        FlyToHudResourceGain(reward.GetIdAsResourceType(), reward.Amount, sourceScreenPos);
}

void ResourceHud::FlyToHudResourceGain(ResourceType resourceType, std::int64_t amount, Vector2 sourceScreenPos)
{
    if (resourceType == ResourceType::NONE || GetResourceTypeConfig(resourceType).IsDisabled)
        return;

    // A flight may be asked for in the very frame in which the HUD is shown.
    Engine::Canvas::ForceUpdateCanvases();
    // This runs in later frames, so it holds the type by value. For a resource without a counter,
    // only the celebration takes place.
    const auto credit = [this, resourceType](int, std::int64_t delivered)
    {
        Celebrate(resourceType);
        if (const ResourceBlock* block = BlockOf(resourceType))
            block->Amount->Queue(delivered);
    };
    // The request only views this local array, which is enough because Animate picks each icon's
    // sprite before it returns.
    const std::array sprites{Binder::SpriteResources->GetSprite(GetResourceTypeConfig(resourceType).Floater)};
    FlyToHud({.Amount = amount,
              .Sprites = sprites,
              .Source = sourceScreenPos,
              .Target = Canvas().WorldCamera()->WorldToScreenPoint(DestinationOf(resourceType)),
              .OnStep = credit});
}

void ResourceHud::FlyToHud(const FlightRequest& request) const
{
    // OnEnd is not called in this case either, so a caller must not wait for it.
    if (request.Amount <= 0)
        return;

    const int count = request.SpriteCount ? *request.SpriteCount : IconCountFor(request.Amount);
    // With the default duration, several icons take between 0.64 and 0.96 seconds each and so land
    // spread out, while a lone one takes 0.8.
    const float variation = count > 1 ? 0.2f : 0.0f;
    ResourceGainVisualizer->Animate(
        {.Sprites = request.Sprites,
         .Source = request.Source,
         .Target = request.Target,
         .Amount = request.Amount,
         .SpriteAmount = count,
         .Duration = {request.ReferenceDuration * (1.0f - variation), request.ReferenceDuration * (1.0f + variation)},
         .LocalScale = request.LocalScale,
         .MaxOffsetDistance = request.MaxOffsetDistance ? *request.MaxOffsetDistance : SpreadFor(count),
         .OnStep = request.OnStep,
         .OnEnd = request.OnEnd});

    const Engine::Camera& camera = *Canvas().WorldCamera();
    // A screen point needs a depth to become a world point. Taking that of the HUD puts the start
    // effect as far from the camera as the HUD itself.
    const float canvasDepth = camera.WorldToScreenPoint(GetTransform().Position()).z;
    Binder::EffectSystem->PlayEffectStatic(camera.ScreenToWorldPoint({request.Source, canvasDepth}),
                                           EffectType::FlyToHudStart, {.ManualSimulationWithUnscaledTime = true});
}

} // namespace View
