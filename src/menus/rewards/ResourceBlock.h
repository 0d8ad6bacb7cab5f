#pragma once

#include "ui/Prelude.h"

namespace View
{

class AnimatedTextCounter;
class ScalePulse;

/// One counter of the resource HUD.
class ResourceBlock final : public Component
{
public:
    Handle<SceneObject> Root;
    Handle<AnimatedTextCounter> Amount;
    /// Where icons fly to.
    Handle<RectTransform> IconTm;
    Handle<ScalePulse> IconScalePulse;
    Handle<ScalePulse> AmountScalePulse;

    /// Drops what was queued, and stops the pulses.
    void SnapTo(std::int64_t amount) const;
    void Pulse() const;

    void Describe(Fields& fields) override;
};

} // namespace View
