/*
 * Looks at the running stage on each call and takes a picture when one of its named moments has
 * lasted long enough. Watch works out which moments are happening, and Moment counts the frames of
 * each under its name.
 */
#include "playtest/Photographer.h"

#include "campaign/arena/EnvBlock.h"
#include "gameplay/room/ActiveGameplay.h"

namespace Playtest
{

using namespace GameLogic;

void Photographer::Watch()
{
    const ActiveGameplay* room = FindActiveGameplay();
    // Returns before any count is touched, so a menu on top holds the counts instead of resetting
    // them.
    if (!room || !room->MainHero || !IsOnTop(View::MenuType::NONE))
        return;
    const auto anyoneNear = [&](auto is)
    {
        return std::ranges::any_of(room->Characters, [&](const Character* each)
                                   { return each->DistanceTo(*room->MainHero) < 9.0f && is(*each); });
    };

    Moment("spawn", room->HasDelayedSpawns(), 40);
    Moment("barrage", std::ranges::any_of(room->Projectiles, &Projectile::UsesManualMovement), 20);
    Moment("sawblade", !room->AreaEffects.empty(), 15);
    Moment("charge", anyoneNear([](const Character& each) { return each.IsExecutingSkill(SkillType::DashAttack); }),
           20);
    Moment("crowd", room->Characters.size() > 14 && room->Projectiles.size() > 8, 10);
    Moment("elite", anyoneNear([](const Character& each) { return each.IsElite() && each.IsAttacking(); }), 25);
    Moment("boss", anyoneNear([](const Character& each) { return each.IsBoss() && each.IsAttacking(); }), 25);
    Moment("drops", room->GameplayState == GameplayState::RoundEnd && room->Collectibles.size() > 3, 40);
    const auto isOpenExitNearby = [&](const EnvBlock* block)
    {
        return block->IsPortal && block->GetPortal()->IsOpen() &&
               Distance(block->GetTransform().Position(), room->MainHero->Position()) < 4.0f;
    };
    Moment("portal", std::ranges::any_of(room->EnvBlocks, isOpenExitNearby), 1);
}

void Photographer::Moment(const char* name, bool happening, int frames)
{
    // The key only points at the name, so callers must pass text that lives as long as the map, as
    // string literals do. A new name starts at 0.
    int& seen = m_framesSeen[name];
    seen = happening ? seen + 1 : 0;
    // Equality, not at least, gives one picture for each unbroken stretch: a crowd that lasts 500
    // frames is shot on its tenth.
    if (seen == frames)
        m_tester.Shot(m_prefix + name);
}

} // namespace Playtest
