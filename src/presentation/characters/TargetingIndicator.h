#pragma once

#include "core/Prelude.h"

namespace Engine
{
class SpriteRenderer;
}

namespace View
{

/// The ring under the enemy that the hero is aiming at.
class TargetingIndicator final : public Component
{
public:
    enum class State
    {
        Hidden,
        /// Out of the weapon's reach.
        Gray,
        Red,
    };

    Engine::SpriteRenderer* Ring = nullptr;

    void SetState(State state);
    void Describe(Fields& fields) override;
};

} // namespace View
