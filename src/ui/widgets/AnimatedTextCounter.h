#pragma once

#include "core/time/Timer.h"
#include "ui/Prelude.h"

#include <cstdint>

namespace View
{

/// A number in its object's text that counts up to what is queued, on real time. Amounts that arrive during a count
/// are added up for the next one. A negative number shows as 0.
class AnimatedTextCounter final : public Component
{
public:
    App::Easing::Function Easing = App::Easing::Function::OUT_QUAD;
    float AnimationDuration = 0.13f;
    bool SkipAnimationWhenDecreasing = true;

    /// Starts over at 0.
    void Initialize(std::string prefix, std::string postfix, float animDuration);

    /// A change, not a new value.
    void Queue(std::int64_t amount);
    /// Unless the queue is cleared, a running count goes on and overwrites it.
    void Set(std::int64_t value, bool clearQueue = true);
    /// Shows with the next value.
    void SetPostfix(std::string postfix) { m_postfix = std::move(postfix); }

    std::int64_t GetCurrentNumericalValue() const { return m_currentValue; }
    bool IsAnimating() const { return m_queued || m_timer.HasTimeLeft(); }
    Engine::Text& Text();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Restart(); }
    void OnDisable() override { Halt(); }

    void Halt();
    void Restart();
    Routine CountForEver();
    Routine CountBy(std::int64_t amount);

    Handle<Engine::Text> m_text;
    /// The sum of what waits.
    std::optional<std::int64_t> m_queued;
    std::int64_t m_currentValue = 0;
    std::string m_prefix;
    std::string m_postfix;
    App::Timer m_timer;
    RoutineHandle m_masterRoutine;
};

} // namespace View
