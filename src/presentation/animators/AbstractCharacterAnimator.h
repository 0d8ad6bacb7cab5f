#pragma once

#include "content/combat/SkillType.h"
#include "core/Prelude.h"

namespace GameLogic
{
class Character;
enum class AttackPhase;
enum class SkillStep;
} // namespace GameLogic

namespace View
{

class CharacterView;

/// Turns what a character is doing into movement of its model. It sits beside a CharacterView, which tells it of
/// events. On a model that lacks the player that it drives, it does nothing.
class AbstractCharacterAnimator : public Component
{
public:
    bool UseUnscaledTime = false;

    void Initialize(const CharacterView& view) { m_view = &view; }

    /// The view is about to mirror a new character.
    virtual void Reset() {}
    /// The view has gone back to its pool.
    virtual void Cleanup() {}
    virtual void OnAttackStep(GameLogic::AttackPhase) {}
    virtual void OnSkillExecutionStep(GameLogic::SkillType, GameLogic::SkillStep) {}
    virtual void OnDeath() {}
    virtual void SetVisibility(bool /*visible*/) {}

protected:
    float GetDeltaTime() const { return UseUnscaledTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta(); }

    /// Null for a model that only poses, as in a menu.
    const GameLogic::Character* GetCharacter() const;

    /// No character, a dead one, or a paused game.
    bool HasNothingToActOut() const;

private:
    const CharacterView* m_view = nullptr;
};

} // namespace View
