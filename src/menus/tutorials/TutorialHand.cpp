#include "menus/tutorials/TutorialHand.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/looping/MoveAlongCircle.h"

namespace View
{

REGISTER_COMPONENT(TutorialHand);

void TutorialHand::Describe(Fields& fields)
{
    fields("MoveAlongCircle", MoveAlongCircle);
    fields("Hover", Hover);
    fields("Pressed", Pressed);
    fields("Animation", Animation);
}

void TutorialHand::Show(const Vector3& targetPos, bool moveAlongCircle, bool alwaysPressed)
{
    Owner().SetActive(true);
    GetTransform().SetPosition(targetPos);
    MoveAlongCircle->SetEnabled(moveAlongCircle);
    Animation->SetEnabled(!moveAlongCircle);
    if (moveAlongCircle)
        MoveAlongCircle->Reset();

    Hover->SetColor(Colors::White.WithAlpha(alwaysPressed ? 0.0f : 1.0f));
    Pressed->SetColor(Colors::White);
    // The tap hides each picture in turn by scaling it away, and may have been stopped at any point.
    Hover->GetTransform().SetLocalScale(Vector3(1.0f));
    Pressed->GetTransform().SetLocalScale(Vector3(1.0f));
}

} // namespace View
