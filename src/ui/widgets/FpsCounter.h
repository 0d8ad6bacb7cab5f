#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Shows the mean frame rate, twice a second.
class FpsCounter final : public Component
{
public:
    static constexpr float UpdateInterval = 0.5f;

    Handle<Engine::Text> Text;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    float m_rateSum = 0.0f;
    int m_frames = 0;
    float m_timer = 0.0f;
};

} // namespace View
