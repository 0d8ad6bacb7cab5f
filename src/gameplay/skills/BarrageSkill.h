#pragma once

#include "gameplay/characters/Character.h"

namespace GameLogic
{

/// A volley of grenades, in groups, at each enemy in range in turn. The hero stands still until the last has left.
class BarrageSkill final : public Skill
{
public:
    using Skill::Skill;

    SkillType GetSkillType() const override { return SkillType::Barrage; }
    bool MovesCharacterExternally() const override { return true; }

private:
    /// One who leaves the room during the volley still draws his share, where he was last.
    struct Target
    {
        CharacterRef Who;
        Vector3 LastPosition;
    };

    void OnStart() override;
    void OnExecute(float dt) override;
    void OnEnd(bool) override { m_targetCharacters.clear(); }

    int GroupSize() const;
    const Target* TakeNextTarget();
    void FireGrenade(const Vector3& muzzle);

    int m_projectilesTotal = 0;
    int m_projectilesRemaining = 0;
    float m_shotTimer = 0.0f;
    std::vector<Target> m_targetCharacters;
    std::size_t m_targetCharacterIdx = 0;
};

} // namespace GameLogic
