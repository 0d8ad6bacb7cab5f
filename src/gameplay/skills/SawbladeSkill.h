#pragma once

#include "gameplay/characters/Character.h"

namespace GameLogic
{

class AreaEffect;

/// Throws spinning blades that fly out, linger and come back, cutting all the way. A blade whose target is gone may
/// bounce on to another. The skill executes until the last is back.
class SawbladeSkill final : public Skill
{
public:
    static constexpr int MaxNumBlades = 5;

    enum class Phase
    {
        Delay,
        Throw,
        Bounce,
        Stay,
        Return,
    };

    using Skill::Skill;

    SkillType GetSkillType() const override { return SkillType::Sawblade; }
    bool MovesCharacterExternally() const override { return false; }

    float GetRadius() const { return WithExtraReach(GetSkillTemplate().Radius); }
    int CountAliveBlades() const;

private:
    struct Blade
    {
        /// Null while it is not out.
        GameLogic::AreaEffect* AreaEffect = nullptr;
        SawbladeSkill::Phase Phase{};
        /// Seconds in this phase.
        float Timer = 0.0f;
        // The ends of the current flight.
        Vector3 SpawnPos;
        Vector3 TargetPos;
        CharacterRef TargetCharacter;
        float DamageTickTimer = 0.0f;
        float DelayTimer = 0.0f;
        float AutoReturnTimer = 0.0f;
        /// Those who have had this throw's harder first hit.
        std::vector<CharacterRef> Contacts;
        int BounceCount = 0;

        bool IsAlive() const { return AreaEffect != nullptr; }
        void Enter(SawbladeSkill::Phase phase);
        void Kill();
    };

    void OnStart() override;
    void OnExecute(float dt) override;
    void OnEnd(bool silent) override;

    GameLogic::Character* ChooseTarget(int bladeIndex);
    void Throw(Blade& blade, GameLogic::Character* target, float delay);
    void Cut(Blade& blade);
    void TryBounce(Blade& blade) const;
    void Fly(Blade& blade) const;

    std::array<Blade, MaxNumBlades> m_blades;
    std::vector<GameLogic::Character*> m_otherTargets;
};

} // namespace GameLogic
