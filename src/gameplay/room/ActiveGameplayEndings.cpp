/*
 * Handles what a round pays out, how the room closes, and how the hero is swapped or finds a way
 * out. Round rewards are scattered as collectibles; the coins gathered during the room are turned
 * into a resource only when it ends. TriggerEnd rolls the room's rewards, files them and then
 * changes the state, which shuts out a second ending. Hero switching and the search for a
 * surviving hero share the stored HP list in the persistent data, where zero means that the hero
 * is out.
 */
#include "campaign/GameState.h"
#include "campaign/arena/EnvBlock.h"
#include "campaign/stage/CmdExitStage.h"
#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "content/combat/ConfigCollectibles.h"
#include "content/economy/ConfigResources.h"
#include "content/economy/ConfigTutorials.h"
#include "core/math/MathUtil.h"
#include "core/random/Picks.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

using namespace Config::ConfigGameplay;

bool IsOpenPortal(const EnvBlock* block)
{
    // The flag is tested first, so the portal is fetched only from blocks that are one.
    return block->IsPortal && block->GetPortal()->IsOpen();
}

} // namespace

// Needs a current round and a set MainHero, since both are dereferenced here.
void ActiveGameplay::SpawnRoundEndRewards(const Vector3& centerPos, int overridePowerupCount)
{
    const Vector3 center = AdjustToNearestWalkableGraphPoint(centerPos);
    float delay = 0.0f;
    // The delay is captured by reference and runs on through all three calls: coins come first,
    // then powerups, then orbs. Intervals of 0.1, 0.2 and 0.1 give delays of 0.1, 0.3 and 0.4.
    const auto drop = [&](CollectibleType type, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // Points from the hero through the centre, so the loot flies away from him.
            const Vector3 direction =
                GetRandomOppositeDirection(center, MainHero->Position(), Config::ConfigCollectibles::LootDropArcAngle);
            const float distance =
                Config::ConfigCollectibles::GetCollectibleTemplate(type)->SpawnRadius.GetRandom(*Random);
            delay += CollectibleSpawnInterval.GetRandom(*Random);
            SpawnCollectible(type, center, AdjustToNearestWalkableGraphPoint(center + direction * distance),
                             Axis::Forward, delay);
        }
    };

    const RoundTemplate& round = *GetCurrentRoundInstance()->Template;
    // With no fight to follow, powerups and health orbs are withheld, while coins still drop.
    // Looping waves count as a fight that goes on.
    const bool fightGoesOn = !IsLastRound() || (RuntimeDebugParameters() && RuntimeDebugParameters()->WavesLoop);
    const int powerups = fightGoesOn ? round.RewardPowerups : 0;
    drop(CollectibleType::Coin, round.RewardCoins);
    // An explicit count wins even in the last round, and 0 suppresses powerups altogether.
    drop(CollectibleType::Powerup, overridePowerupCount == -1 ? powerups : overridePowerupCount);
    drop(CollectibleType::HealthOrb, fightGoesOn ? round.RewardHealthOrbs : 0);
}

void ActiveGameplay::TriggerEnd(bool victory, bool manualExit)
{
    if (IsOver())
        return;
    ManualExit = manualExit;
    // With editor debug parameters present nothing is rolled or filed, but the state still changes
    // below.
    if (!EditorDebugParameters())
    {
        // The run's total is for show; each room files only its own share.
        const GameplayRewards rewards = RollRoomRewards(victory);
        for (const auto& [type, amount] : rewards.Resources)
            PersistentData().Rewards.Add(type, amount);
        CmdExitStage::Execute(victory, EpisodeNumber(), StageNumber(), RoomNumber(), RoundNumber(), rewards);
    }
    // Comes last, so that whatever reacts to the new state finds ManualExit set and the rewards
    // filed.
    ChangeGameplayState(victory ? GameplayState::Victory : GameplayState::Defeat);
}

// In the very first attempt the scrolls are not random: the rigged set is given while the run's
// total is still empty, and other rooms of that attempt yield coins only. This relies on
// TriggerEnd adding to the total after this call, not before.
GameplayRewards ActiveGameplay::RollRoomRewards(bool victory) const
{
    GameplayRewards rewards;
    const bool isFirstAttempt = EpisodeNumber() == 1 && LoadedPlayer().Campaign.TotalAttemptCount == 1;
    // A victory counts the current round as completed, a defeat only those before it. With a
    // RoundIdx of 4 that makes 5 or 4.
    if (!isFirstAttempt)
        RollScrollRewards(victory ? RoundNumber() : RoundIdx, rewards);
    else if (PersistentData().Rewards.Resources.empty())
    {
        for (const auto& [type, amount] : Config::ConfigTutorials::RiggedScrollRewards)
            rewards.Add(type, amount);
    }
    // The fraction is cut once from the whole sum, not per coin: 5 coins worth 1.5 each give 7.
    rewards.Add(ResourceType::Coin,
                static_cast<std::int64_t>(StageInstance().CalculateCoinDropValue() * static_cast<float>(CoinDrops)));
    return rewards;
}

void ActiveGameplay::RollScrollRewards(int roundsCompleted, GameplayRewards& rewards) const
{
    for (const auto& [round, expected] : EpisodeTemplate().ScrollRewardsPerRoundCompletion)
    {
        if (round < 1 || round > roundsCompleted)
            continue;
        const float whole = std::floor(expected);
        // The fraction is the chance of one more scroll: an expected 2.3 gives 2 for certain and a
        // third with probability 0.3. Each scroll draws its type anew, so types may repeat.
        for (int left = static_cast<int>(whole) + App::MathUtil::Proc01(expected - whole, *Random); left > 0; --left)
            rewards.Add(App::LangUtil::GetRandomValueFromList(Config::ConfigResources::AllScrollResources(), *Random),
                        1);
    }
}

void ActiveGameplay::TrySwitchMainHero(int newHeroIdx, bool bypassCooldown)
{
    std::vector<std::int64_t>& storedHp = PersistentData().HeroHp;
    // An index outside the list throws from `at`, unless the cooldown has already refused the
    // switch.
    if ((HeroSwitchCooldownTimer > 0.0f && !bypassCooldown) || storedHp.at(newHeroIdx) == 0 ||
        newHeroIdx == MainHero->GetHeroIdx())
        return;
    const CharacterInstance& successor = LoadedPlayer().Characters.Instances.at(newHeroIdx);

    Character& leaving = *MainHero;
    Binder::EventBus->MainHeroSwitch(leaving);
    // Later switches test this stored value, so it must be taken from the live character before he
    // is given up.
    storedHp.at(leaving.GetHeroIdx()) = leaving.CurrentHp;
    // Copied by value, because the character goes back to the pool before his successor needs
    // them.
    const Vector3 position = leaving.Position();
    const Quaternion rotation = leaving.GetTransform().Rotation();
    leaving.Interrupt();
    // Must precede the spawn: SpawnCharacter makes a main hero only when no other hero-team
    // character lives, and would otherwise create a bot.
    DestroyCharacter(leaving, false);
    MainHero = nullptr;

    MainHero = &SpawnCharacter(successor.CharacterId, HeroTeam, position, rotation, &successor, false, 0);
    PersistentData().HeroCharacterInstance = &successor;
    HeroSwitchCooldownTimer = HeroSwitchCooldown;
}

int ActiveGameplay::GetFirstPersistentHeroWithHpRemaining() const
{
    // These are the stored values, not the live HP of the hero in play.
    const std::vector<std::int64_t>& storedHp = PersistentData().HeroHp;
    const auto found = std::ranges::find_if(storedHp, [](std::int64_t hp) { return hp != 0; });
    return found == storedHp.end() ? -1 : static_cast<int>(found - storedHp.begin());
}

EnvBlock* ActiveGameplay::TryTriggerOpenPortal() const
{
    const Vector3 center = MainHero->GetCenterPoint();
    for (EnvBlock* block : EnvBlocks | std::views::filter(IsOpenPortal))
    {
        // Compares the hero's radius with the gap to the trigger's bounds: at a radius of 0.5, a
        // gap of 0.4 touches and 0.6 does not. The first match in block order wins.
        if (Distance(block->GetPortal()->TriggerCollider->WorldBounds().ClosestPoint(center), center) <=
            MainHero->GetRadius())
            return block;
    }
    return nullptr;
}

int ActiveGameplay::CountOpenPortals() const
{
    return static_cast<int>(std::ranges::count_if(EnvBlocks, IsOpenPortal));
}

} // namespace GameLogic
