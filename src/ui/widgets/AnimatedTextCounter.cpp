/*
 * Counts a displayed number toward queued changes in one endless routine. Each pass takes the
 * whole queue and plays it as one count. Disabling stops the routine but keeps the queue, so
 * waiting amounts are counted once the object is enabled again.
 */
#include "ui/widgets/AnimatedTextCounter.h"

#include "core/math/MathUtil.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/text/Text.h"

#include <fmt/format.h>

namespace View
{
namespace
{

using App::MathUtil::SaturatingAdd;
using Limits = std::numeric_limits<std::int64_t>;

/// Resources may stand at the very top of their range.
std::int64_t SaturatingRound(float value)
{
    // As a float the top limit rounds up to 2^63, which no longer fits the integer, so it is
    // caught before llrint.
    return value >= static_cast<float>(Limits::max()) ? Limits::max() : std::llrint(value);
}

} // namespace

REGISTER_COMPONENT(AnimatedTextCounter);

void AnimatedTextCounter::Describe(Fields& fields)
{
    fields("Easing", Easing);
    fields("AnimationDuration", AnimationDuration);
    fields("SkipAnimationWhenDecreasing", SkipAnimationWhenDecreasing);
}

Engine::Text& AnimatedTextCounter::Text()
{
    return Sibling(*this, m_text);
}

void AnimatedTextCounter::Initialize(std::string prefix, std::string postfix, float animDuration)
{
    m_prefix = std::move(prefix);
    m_postfix = std::move(postfix);
    AnimationDuration = animDuration;
    Set(0);
}

void AnimatedTextCounter::Queue(std::int64_t amount)
{
    m_queued = SaturatingAdd(m_queued.value_or(0), amount);
}

void AnimatedTextCounter::Set(std::int64_t value, bool clearQueue)
{
    if (clearQueue)
    {
        m_queued.reset();
        // Ends the running count, which would otherwise write over the new value. Counting itself
        // passes false for clearQueue, or it would stop its own routine.
        Restart();
    }
    m_currentValue = value;
    Text().SetText(fmt::format("{}{}{}", m_prefix, std::max<std::int64_t>(value, 0), m_postfix));
}

void AnimatedTextCounter::Halt()
{
    StopRoutine(m_masterRoutine);
    m_timer.End();
}

void AnimatedTextCounter::Restart()
{
    Halt();
    m_masterRoutine = StartRoutine(CountForEver());
}

Routine AnimatedTextCounter::CountForEver()
{
    while (true)
    {
        const std::int64_t amount = m_queued.value_or(0);
        m_queued.reset();
        if (amount != 0)
            co_yield CountBy(amount);
        co_yield NextFrame{};
    }
}

Routine AnimatedTextCounter::CountBy(std::int64_t amount)
{
    const std::int64_t source = m_currentValue;
    m_timer.Reset(amount < 0 && SkipAnimationWhenDecreasing ? 0.0f : AnimationDuration);
    while (m_timer.HasTimeLeft())
    {
        const float eased = App::Easing::Apply(m_timer.GetProgressNormalized01(), Easing);
        // From 100 with 50 queued, an eased progress of 0.5 shows 125.
        Set(SaturatingRound(static_cast<float>(source) + static_cast<float>(amount) * eased), false);
        m_timer.Tick(Engine::Time::UnscaledDelta());
        co_yield NextFrame{};
    }
    // Added in integers, since a float holds about seven digits and would lose the low ones of a
    // large number.
    Set(SaturatingAdd(source, amount), false);
}

} // namespace View
