/*
 * Gives subclasses the character behind the view, or null before Initialize has set one, and tells
 * them when nothing should be acted out.
 */
#include "presentation/animators/AbstractCharacterAnimator.h"

#include "gameplay/characters/Character.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "presentation/characters/CharacterView.h"

namespace View
{

const GameLogic::Character* AbstractCharacterAnimator::GetCharacter() const
{
    return m_view ? m_view->Character() : nullptr;
}

bool AbstractCharacterAnimator::HasNothingToActOut() const
{
    const GameLogic::Character* character = GetCharacter();
    // The null test comes first because IsDead needs a character.
    return !character || character->IsDead() || GameLogic::Binder::GameplaySystem->IsPaused;
}

} // namespace View
