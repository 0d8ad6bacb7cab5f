#pragma once

#include "ui/Prelude.h"

namespace Engine
{
class ClipPlayer;
}

namespace View
{

class MoveAlongCircle;

/// The hand that shows where to press: it taps on a point, or circles round it.
class TutorialHand final : public Component
{
public:
    Handle<View::MoveAlongCircle> MoveAlongCircle;
    // The two pictures of the hand.
    Handle<Engine::Image> Hover;
    Handle<Engine::Image> Pressed;
    /// Plays the tap for as long as it is enabled.
    Handle<Engine::ClipPlayer> Animation;

    /// `targetPos` is in world space.
    void Show(const Vector3& targetPos, bool moveAlongCircle, bool alwaysPressed);
    void Hide() { Owner().SetActive(false); }

    void Describe(Fields& fields) override;
};

} // namespace View
