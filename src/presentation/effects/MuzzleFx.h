#pragma once

#include "core/Prelude.h"

namespace View
{

/// The flash at the end of a barrel. Its object is active only while it plays.
class MuzzleFx final : public Component
{
public:
    // Either may be null.
    SceneObject* Flash = nullptr;
    SceneObject* Glow = nullptr;
    /// Seconds for both parts; 0 takes the tuned times.
    float OverrideDuration = 0.0f;

    void Play();
    void Stop();

    /// Keeps the object active with nothing to show, for an effect that follows it.
    void Hold();

    void Describe(Fields& fields) override;

private:
    void Update() override;

    float m_flashTimer = 0.0f;
    float m_glowTimer = 0.0f;
};

} // namespace View
