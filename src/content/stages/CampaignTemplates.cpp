/*
 * Numbers the parts of an episode in list order, from the stages down to the waves, and points
 * each at its parent. The checks for the last wave and the last round follow these pointers
 * without a null test, so Link must have run first and the lists must not have moved since.
 */
#include "content/stages/CampaignTemplates.h"

namespace GameLogic
{

namespace
{

void LinkRounds(RoomTemplate& room)
{
    for (int number = 0; RoundTemplate & round : room.Rounds)
    {
        round.Number = ++number;
        round.RoomTemplate = &room;
        for (WaveTemplate& wave : round.Waves)
            wave.RoundTemplate = &round;
    }
}

void LinkRooms(StageTemplate& stage)
{
    for (int number = 0; RoomTemplate & room : stage.Rooms)
    {
        room.Number = ++number;
        room.StageTemplate = &stage;
        LinkRounds(room);
    }
}

} // namespace

bool WaveTemplate::IsLastWave() const
{
    // Compares addresses, not contents: a copy of the last wave gives false.
    return this == &RoundTemplate->Waves.back();
}

bool RoundTemplate::IsLastRound() const
{
    return this == &RoomTemplate->Rounds.back();
}

const RoomTemplate* StageTemplate::GetRoomTemplate(int roomNumber) const
{
    return FindByNumber(Rooms, roomNumber);
}

void EpisodeTemplate::Link(int number)
{
    Number = number;
    for (int stageNumber = 0; StageTemplate & stage : StageTemplates)
    {
        stage.Number = ++stageNumber;
        stage.EpisodeTemplate = this;
        LinkRooms(stage);
    }
}

const StageTemplate* EpisodeTemplate::GetStageTemplate(int stageNumber) const
{
    return FindByNumber(StageTemplates, stageNumber);
}

} // namespace GameLogic
