#pragma once

#include "content/characters/AiTemplate.h"
#include "gameplay/ai/AiStateMachine.h"

namespace GameLogic
{

/// The half of an enemy's mind that tells its controller where to go.
class EnemyMovement
{
public:
    enum class State
    {
        None,
        Wander,
        Pattern,
    };

    explicit EnemyMovement(AbstractCharacterAi& ai);

    const AiStateMachine<State>& MovementStateMachine() const { return m_machine; }
    void SetActiveMovement(State state) { m_machine.ChangeState(state); }
    bool CanStartAttacking() const { return m_machine.GetCurrentStateObject()->CanStartAttacking(); }
    void TickLogic(float dt) { m_machine.TickLogic(dt); }

private:
    /// Strolls about while there is no target.
    class WanderState final : public AiState<State>
    {
        void OnEnter() override;
        void TickLogic(float dt) override;

        float m_repathTimer = 0.0f;
    };

    /// Takes its place relative to the target, as its MovementPattern says, and thinks again every so often.
    class PatternState final : public AiState<State>
    {
    public:
        explicit PatternState(const MovementPattern& pattern);

    private:
        /// A place to go or else a direction to hold; zero for neither.
        struct Orders
        {
            Vector3 Destination;
            Vector3 Direction;
        };

        bool CanStartAttacking() const override { return !m_isAdjusting; }
        void OnEnter() override;
        void TickLogicGlobal(float dt) override;
        void TickLogic(float dt) override;

        void TickAdjusting();
        Orders ChooseOrders();
        void Obey(const Orders& orders) const;
        Orders Stop() const;

        Vector3 TargetPosition() const { return Character().TargetCharacter->Position(); }
        Vector3 TowardTarget() const { return Normalized(TargetPosition() - Character().Position()); }
        float GroundDistance() const;
        bool SeesTarget() const { return Character().LineOfSight(Character().TargetCharacter); }
        /// The point that far from the target on this side of it; the target itself when it is out of sight.
        Vector3 KeepAt(float distance) const;
        float Jitter() const;

        Orders Surround() const;
        Orders Sidestep();
        Orders Flank() const;
        Vector3 RoamingPoint() const;
        bool CanSidestepToDirection(const Vector3& direction) const;
        void ResetSidestepDirection();

        const MovementPattern& m_pattern;
        // Rolled once a life.
        float m_distance;
        int m_positionRandomizer;

        float m_repathTimer = 0.0f;
        float m_adjustTimer = 0.0f;
        /// A short side move, during which it holds its fire.
        bool m_isAdjusting = false;
        Vector3 m_adjustDestination;
        /// -1, 0 or 1.
        float m_sidestepDirection = 0.0f;
    };

    AiState<State> m_none;
    WanderState m_wander;
    PatternState m_pattern;
    AiStateMachine<State> m_machine;
};

} // namespace GameLogic
