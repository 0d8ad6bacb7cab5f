#pragma once

#include "gameplay/ai/AbstractCharacterAi.h"
#include "gameplay/locomotion/BotCharacterController.h"

namespace GameLogic
{

template <typename Id>
class AiStateMachine;

/// One state of a machine whose states are named by the enumeration `Id`.
template <typename Id>
class AiState
{
public:
    virtual ~AiState() = default;

    virtual bool CanStartAttacking() const { return true; }
    virtual void OnInitialize() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void TickLogic(float) {}
    /// Whether it is the current state or not.
    virtual void TickLogicGlobal(float) {}

    void Initialize(AiStateMachine<Id>& machine)
    {
        m_stateMachine = &machine;
        OnInitialize();
    }

protected:
    void ChangeState(Id newState) const { m_stateMachine->ChangeState(newState); }
    AbstractCharacterAi& Ai() const { return m_stateMachine->Ai; }
    GameLogic::Character& Character() const { return Ai().Character; }
    GameLogic::ActiveGameplay& ActiveGameplay() const { return Ai().ActiveGameplay; }
    BotCharacterController& Controller() const { return m_stateMachine->Controller; }

private:
    AiStateMachine<Id>* m_stateMachine = nullptr;
};

/// Switches between states that its owner holds. A change asked for by a state happens at once, inside the call.
template <typename Id>
class AiStateMachine
{
public:
    using States = std::array<AiState<Id>*, Engine::EnumValues<Id>.size()>;

    AbstractCharacterAi& Ai;
    BotCharacterController& Controller;

    /// The states come in the order of their ids. None is entered yet. Throws std::bad_cast unless it is a bot's AI.
    AiStateMachine(AbstractCharacterAi& ai, const States& states)
        : Ai(ai), Controller(dynamic_cast<BotCharacterController&>(*ai.Character.Controller)), m_states(states)
    {
        for (AiState<Id>* state : m_states)
            state->Initialize(*this);
    }

    AiStateMachine(const AiStateMachine&) = delete;
    AiStateMachine& operator=(const AiStateMachine&) = delete;

    std::optional<Id> CurrentState() const { return m_currentState; }
    std::optional<Id> PreviousState() const { return m_previousState; }
    AiState<Id>& GetStateObject(Id state) const { return *m_states[static_cast<std::size_t>(state)]; }
    AiState<Id>* GetCurrentStateObject() const { return m_currentState ? &GetStateObject(*m_currentState) : nullptr; }

    void ChangeState(std::optional<Id> newState)
    {
        if (newState == m_currentState)
            return;
        m_previousState = m_currentState;
        if (m_previousState)
            GetStateObject(*m_previousState).OnExit();
        m_currentState = newState;
        if (newState)
            GetStateObject(*newState).OnEnter();
    }

    void TickLogic(float dt)
    {
        for (AiState<Id>* state : m_states)
            state->TickLogicGlobal(dt);
        if (AiState<Id>* current = GetCurrentStateObject())
            current->TickLogic(dt);
    }

private:
    States m_states;
    std::optional<Id> m_currentState;
    std::optional<Id> m_previousState;
};

} // namespace GameLogic
