/*
 * Shows a ring sprite in one of two colours, or hides it, as SetState is told.
 */
#include "presentation/characters/TargetingIndicator.h"

#include "engine/assets/Fields.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace View
{

REGISTER_COMPONENT(TargetingIndicator);

void TargetingIndicator::Describe(Fields& fields)
{
    fields("Ring", Ring);
}

void TargetingIndicator::SetState(State state)
{
    Ring->SetEnabled(state != State::Hidden);
    // Anything but Red gets the gray, Hidden included.
    Ring->SetColor(state == State::Red ? Color::FromBytes(255, 71, 71) : Color::FromBytes(220, 220, 220));
}

} // namespace View
