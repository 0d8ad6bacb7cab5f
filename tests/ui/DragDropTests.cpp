/*
 * Drives one drag from source to target with simulated mouse input, checking the dragged copy, the
 * target's highlight and the sprite it ends up with.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/render/resources/Sprite.h"
#include "support/ToolkitTest.h"
#include "ui/input/DragDropSource.h"
#include "ui/input/DragDropTarget.h"
#include "ui/input/PointerInputController.h"

namespace View
{
namespace
{

using DragTest = ToolkitTest;

TEST_F(DragTest, ADraggedSpriteHighlightsTheTargetAndLandsOnIt)
{
    Spawn(R"({"Rect": {"Anchor": "Stretch"}, "Children": {
        "Source": {"Rect": {"Position": [-300, 0], "Size": 100}, "Image": {}, "DragDropSource": {}},
        "Target": {"Rect": {"Position": [300, 0], "Size": 100}, "Image": {},
                   "DragDropTarget": {"ContainerImage": ".", "ReceivingImage": "."}}}})");
    const auto sprite = std::make_shared<Engine::Sprite>("Gem", R"(<svg width="40" height="40"/>)");
    Get<Engine::Image>("Source").SetSprite(sprite);
    const auto& target = Get<Engine::Image>("Target");

    // Source and target sit 300 left and right of the screen centre at (640, 360), hence x = 340
    // and x = 940. The first call presses, and the later ones move with the button still down.
    HoldMouse({340, 360});
    HoldMouse({600, 360});
    HoldMouse({940, 360});
    const Handle<SceneObject> copy = Get<DragDropSource>("Source").DragObject();
    EXPECT_TRUE(IsNear(copy->GetTransform().Position(), {940, 360, 0}));
    EXPECT_EQ(target.GetColor(), Colors::Green);

    ReleaseMouse({940, 360});
    // The handle turns false once the copy is destroyed, so the drop must clean up after itself.
    EXPECT_FALSE(copy);
    EXPECT_EQ(target.GetColor(), Colors::White);
    EXPECT_EQ(target.OverrideSprite(), sprite);
}

} // namespace
} // namespace View
