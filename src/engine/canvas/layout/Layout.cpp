/*
 * Collects the enabled controllers of a tree into one flat list, parents before children, and runs
 * it once for widths and once for heights. Controllers in turn call MeasureObject to learn what an
 * object asks for, and a layout group answers that by measuring its own children, so measuring can
 * run down the tree while arranging follows the list.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/layout/LayoutElement.h"
#include "engine/runtime/System.h"

namespace Engine
{
namespace
{

/// Kept between frames for its capacity.
struct Controllers final : System
{
    std::vector<LayoutController*> InOrder;
};

void Collect(const SceneObject& object, std::vector<LayoutController*>& controllers)
{
    // Marks where this object's own entries start. It is a position and not an iterator, since
    // inserting may move the list's memory.
    const auto first = std::ssize(controllers);
    object.ForEachComponent<LayoutController>(
        [&](LayoutController& controller)
        {
            const bool isFitter = controller.GetRole() == CanvasElement::Role::Fitter;
            // A fitter goes before whatever the object has added so far, so a group finds its own
            // rectangle already sized. Several fitters on one object thus run in reverse order.
            if (controller.IsEnabled())
                controllers.insert(isFitter ? controllers.begin() + first : controllers.end(), &controller);
        });
    for (const Transform* child : object.GetTransform().Children())
    {
        // An inactive child takes everything below it out of the layout too.
        if (child->Owner().IsActiveSelf())
            Collect(child->Owner(), controllers);
    }
}

float Overruled(float measured, float stated)
{
    return stated >= 0.0f ? stated : measured;
}

} // namespace

LayoutSize MeasureObject(const SceneObject& object, Dimension dimension)
{
    // Starting from 0 makes a negative answer lose every comparison, so it counts as no answer.
    LayoutSize size{0.0f, 0.0f, 0.0f};
    for (const auto& component : object.Components())
    {
        auto* source = component->IsEnabled() ? dynamic_cast<ILayoutSource*>(component.get()) : nullptr;
        if (!source)
            continue;
        const LayoutSize asked = source->Measure(dimension);
        size = {std::max(size.Min, asked.Min), std::max(size.Preferred, asked.Preferred),
                std::max(size.Flexible, asked.Flexible)};
    }
    // This comes after the loop because a stated size replaces the largest measured one, even with
    // a smaller one. A stated 0 counts.
    if (const auto* element = object.GetComponent<LayoutElement>(); element && element->IsEnabled())
    {
        const LayoutSize& stated = element->SizeIn(dimension);
        size = {Overruled(size.Min, stated.Min), Overruled(size.Preferred, stated.Preferred),
                Overruled(size.Flexible, stated.Flexible)};
    }
    // Holds for stated sizes too: a minimum of 80 with a preferred 50 gives 80 for both.
    size.Preferred = std::max(size.Preferred, size.Min);
    return size;
}

void ForceRebuildLayout(const SceneObject& root)
{
    std::vector<LayoutController*>& controllers = GetSystem<Controllers>().InOrder;
    // The list is shared by all calls, so an Arrange must not start another rebuild while it is
    // being walked.
    controllers.clear();
    Collect(root, controllers);
    for (const Dimension dimension : {Width, Height})
    {
        for (LayoutController* controller : controllers)
            controller->Arrange(dimension);
    }
}

} // namespace Engine
