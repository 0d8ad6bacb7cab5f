/*
 * Adds up enemies and coins over the tree of a run, binds the tree to its templates and prints it.
 * The totals are worked out afresh on each call, from the waves upward. The coin value and the
 * text read through the template pointers, so the tree must be bound before either is asked for.
 */
#include "campaign/stage/StageInstance.h"

#include "content/arena/DirectionUtils.h"

#include <fmt/format.h>

#include <functional>

namespace GameLogic
{

namespace
{

// std::invoke lets `count` be a data member, a member function, a free function or a lambda. An
// empty list gives 0.
template <typename List, typename Count>
int Sum(const List& list, Count count)
{
    int sum = 0;
    for (const auto& element : list)
        sum += std::invoke(count, element);
    return sum;
}

int CountWaveCoins(const WaveInstance& wave)
{
    return Sum(wave.EnemySpawns, &WaveInstance::EnemySpawn::CoinDrops);
}

// A round with 10 reward coins of its own and waves that drop 4 and 6 counts as 20.
int CountRoundCoins(const RoundInstance& round)
{
    return round.Template->RewardCoins + Sum(round.Waves, CountWaveCoins);
}

} // namespace

int WaveInstance::CountEnemiesLeftToSpawn() const
{
    // With 8 enemies and the index at 3, 5 are left; an index past the end gives 0, not a negative
    // count.
    return std::max(CountEnemiesTotal() - NextSpawnedCharacterIdx, 0);
}

int RoundInstance::CountEnemiesTotal() const
{
    return Sum(Waves, &WaveInstance::CountEnemiesTotal);
}

int RoundInstance::CountEnemiesLeftToSpawn() const
{
    return Sum(Waves, &WaveInstance::CountEnemiesLeftToSpawn);
}

bool RoundInstance::HasBossWave() const
{
    return std::ranges::any_of(Waves, &WaveInstance::IsBossWave);
}

void StageInstance::Inject(const StageTemplate& stage)
{
    Template = &stage;
    // Rooms are matched to templates by position: the increment comes before the look-up, so the
    // first room gets number 1.
    for (int number = 0; RoomInstance & room : RoomInstances)
        room.Inject(stage.GetRoomTemplate(++number));
}

float StageInstance::CalculateCoinDropValue() const
{
    const int coins = Sum(RoomInstances, [](const RoomInstance& room) { return Sum(room.Rounds, CountRoundCoins); });
    // An income of 300 over 120 coins makes each worth 2.5. A stage without coins gives 0 and
    // avoids the division by zero.
    return coins > 0 ? static_cast<float>(Template->EpisodeTemplate->CoinIncome) / static_cast<float>(coins) : 0.0f;
}

std::string StageInstance::ToString() const
{
    std::string text = fmt::format("Episode {} / Stage {}\n", EpisodeNumber, StageNumber);
    for (const RoomInstance& room : RoomInstances)
    {
        text += fmt::format("    ({})\n        Camera rot: {:g}\n", room.Number(), room.CameraRotationY);
        for (const Direction portal : room.Portals)
        {
            // Turning by the negative yaw takes the camera's rotation back out, which gives the
            // side as seen on the screen.
            const Direction onScreen = DirectionUtils::RotateDirection(portal, -room.CameraRotationY);
            text +=
                fmt::format("        {}: {}\n", portal == room.GetEntryPortal() ? "Entry" : "Exit", EnumName(onScreen));
        }
    }
    return text;
}

} // namespace GameLogic
