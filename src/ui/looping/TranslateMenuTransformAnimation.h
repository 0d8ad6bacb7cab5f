#pragma once

#include "core/time/Timer.h"
#include "ui/Prelude.h"

namespace View
{

/// Lets its rect drift on real time: for ever, or back from the start at a fixed period.
class TranslateMenuTransformAnimation final : public Component
{
public:
    /// Units a second.
    Vector2 Velocity;

    void SetAutoResetTimer(float duration) { m_resetTimer.Reset(duration); }
    /// Back to where it was created.
    void Reset();

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void LateUpdate() override;

    Handle<RectTransform> m_rectTm;
    Vector2 m_startPosition;
    App::Timer m_resetTimer;
};

} // namespace View
