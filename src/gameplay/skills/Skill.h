#pragma once

#include "content/combat/SkillTemplate.h"
#include "content/combat/SkillType.h"
#include "core/containers/OrderedDict.h"
#include "core/time/Timer.h"

namespace GameLogic
{

class Character;

enum class SkillStep
{
    Start,
    /// A moment of the skill's own: a volley, a charge setting off, a blast.
    Midpoint,
    End,
};

/// An ability with charges and a cooldown. Each start takes a charge; they come back one by one while it is idle.
class Skill
{
public:
    bool IsExecuting = false;
    App::Timer CooldownTimer;
    /// Zero when it was started without a direction.
    Vector3 ManualDir;
    int ChargesRemaining = 0;
    int ChargesTotal = 0;
    /// Stale between two rooms, until the next hero takes the skill over.
    GameLogic::Character* Character;

    explicit Skill(GameLogic::Character& character) : Character(&character) {}
    virtual ~Skill() = default;

    virtual SkillType GetSkillType() const = 0;
    /// Whether, while it executes, the character's own movement is suspended.
    virtual bool MovesCharacterExternally() const = 0;

    const SkillTemplate& GetSkillTemplate() const;
    bool IsOnCooldown() const { return ChargesRemaining <= 0 && CooldownTimer.HasTimeLeft(); }

    void Start(const Vector3& manualDir = {});
    void TickLogic(float dt);
    /// Raises the End step even if it was not executing.
    void End(bool silent);
    /// Ends it silently, and gives it to that character fully charged.
    void Reset(GameLogic::Character& character);

protected:
    void Announce(SkillStep step) const;
    /// A distance or radius, with what the hero's powerups add.
    float WithExtraReach(float distance) const;

private:
    virtual void OnStart() = 0;
    virtual void OnExecute(float dt) = 0;
    virtual void OnEnd(bool silent) = 0;
};

using SkillSet = App::OrderedDict<SkillType, std::unique_ptr<Skill>>;

} // namespace GameLogic
