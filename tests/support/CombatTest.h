#pragma once

#include "support/RoomTest.h"

/// A room in which the numbers come out round: the hero wears no items (100 attack, 250 hit points), and every roll
/// is the highest there is, so nothing is a critical hit. Hits, shots and skill steps are written down.
class CombatTest : public RoomTest
{
protected:
    struct Hit
    {
        const GameLogic::Character* Victim;
        std::int64_t Amount;
    };

    CombatTest() : m_bareHero(*Hero().CharacterInstance)
    {
        using namespace GameLogic;
        m_bareHero.Items = {};
        Hero().CharacterInstance = &m_bareHero;
        Hero().CurrentHp = Hero().GetMaxHp();
        Hero().Face(Axis::Forward);
        Room().Random = &m_dice;

        EventBus& bus = *Binder::EventBus;
        bus.OnCharacterDealtDamage.Add(this,
                                       [this](const Character& victim, std::int64_t amount, const DamageContext&) {
                                           m_hits.push_back({&victim, amount});
                                       });
        bus.OnProjectileSpawned.Add(this, [this](const Projectile& shot) { m_shots.push_back(shot); });
        bus.OnSkillExecutionStep.Add(this, [this](Character&, SkillType, SkillStep step) { m_steps.push_back(step); });
    }

    static void Pick(std::initializer_list<GameLogic::PowerupType> powerups)
    {
        for (const GameLogic::PowerupType powerup : powerups)
            Room().ActivatePowerup(powerup, true);
    }

    /// An enemy who never wakes up, and outlasts any beating.
    static GameLogic::Character& SpawnDummy(const Vector3& place, const char* id = GameLogic::CharacterId::Minion001Bot)
    {
        GameLogic::Character& dummy = SpawnEnemy(place, id);
        dummy.SummonSicknessTimer.Reset(Engine::Infinity);
        dummy.CurrentHp = dummy.MaxHpOnSpawn = 1'000'000;
        return dummy;
    }

    /// What each hit on him has taken, in order.
    std::vector<std::int64_t> DamageTo(const GameLogic::Character& victim) const
    {
        std::vector<std::int64_t> amounts;
        for (const Hit& hit : m_hits)
        {
            if (hit.Victim == &victim)
                amounts.push_back(hit.Amount);
        }
        return amounts;
    }

    using Amounts = std::vector<std::int64_t>;

    std::vector<Hit> m_hits;
    /// As they were when they left.
    std::vector<GameLogic::Projectile> m_shots;
    std::vector<GameLogic::SkillStep> m_steps;

private:
    struct HighestRolls final : App::IRandom
    {
        std::uint32_t GetSeed() const override { return 0; }
        Vector3 InsideUnitCircleXz() override { return Axis::Forward; }
        int Range(int, int max) override { return max - 1; }
        float Range(float, float max) override { return max; }
    };

    HighestRolls m_dice;
    GameLogic::CharacterInstance m_bareHero;
};
