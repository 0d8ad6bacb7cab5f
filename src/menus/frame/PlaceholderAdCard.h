#pragma once

#include "ui/Prelude.h"

namespace View
{

/// What there is to see of the local stand-in for a rewarded video: a card that counts it down.
class PlaceholderAdCard final : public Component
{
public:
    /// Active only while the stand-in plays.
    Handle<SceneObject> Card;
    Handle<Engine::Text> Countdown;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};

} // namespace View
