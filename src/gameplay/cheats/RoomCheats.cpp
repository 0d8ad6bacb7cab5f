/*
 * Console commands that look up the running room each time they execute, and finish in one step
 * without waiting. The round command goes through a callback in Binder instead of changing the
 * room itself.
 */
#include "gameplay/cheats/RoomCheats.h"

#include "gameplay/layer/Binder.h"
#include "gameplay/room/RoomAssembly.h"

namespace GameLogic
{

void CmdCheatClear::Execute()
{
    if (ActiveGameplay* room = FindActiveGameplay())
        room->KillAllEnemies();
}

Routine CmdCheatClear::ExecuteRoutine()
{
    co_return Execute();
}

Routine CmdCheatDealDamageToHero::ExecuteRoutine()
{
    const ActiveGameplay* room = FindActiveGameplay();
    if (room && room->MainHero && room->GameplayState == GameplayState::Action)
        room->MainHero->DealDamage(m_amount, {});
    co_return;
}

Routine CmdCheatGainHp::ExecuteRoutine()
{
    if (const ActiveGameplay* room = FindActiveGameplay(); room && room->MainHero)
        room->MainHero->GainHp(m_amount);
    co_return;
}

void CmdCheatPowerup::Execute()
{
    if (ActiveGameplay* room = FindActiveGameplay())
        room->AddUnclaimedPowerup();
}

Routine CmdCheatPowerup::ExecuteRoutine()
{
    co_return Execute();
}

Routine CmdCheatSkipToRound::ExecuteRoutine()
{
    const ActiveGameplay* room = FindActiveGameplay();
    // An empty std::function throws when called, hence the test of RestartRoom. Both ends of the
    // range count: with 8 rounds, 1 and 8 pass, 0 and 9 do not.
    if (room && Binder::RestartRoom && m_targetRound >= 1 && m_targetRound <= room->RoundCount())
        Binder::RestartRoom({room->EpisodeNumber(), room->StageNumber(), room->RoomNumber(), m_targetRound});
    co_return;
}

} // namespace GameLogic
