#pragma once

#include "engine/canvas/CanvasElement.h"

// Layout runs after the late updates of every frame, over the active objects of each canvas: first all widths, from
// the top down, then all heights, since a text's height depends on its width.
namespace Engine
{

/// Indexes a Vector2.
enum Dimension
{
    Width,
    Height,
};

/// The room that something asks for in one dimension. A negative value leaves the matter to other components.
struct LayoutSize
{
    float Min = -1.0f;
    float Preferred = -1.0f;
    /// Its weight when room beyond the preferred sizes is shared out.
    float Flexible = -1.0f;
};

/// A component with a size of its own: a text, an image, a layout group.
class ILayoutSource
{
public:
    virtual LayoutSize Measure(Dimension dimension) = 0;

protected:
    ~ILayoutSource() = default;
};

/// A component that sets rectangles during layout. On one object, fitters come before groups.
class LayoutController : public CanvasElement
{
public:
    virtual void Arrange(Dimension dimension) = 0;

protected:
    using CanvasElement::CanvasElement;
};

/// The most that any enabled component of the object asks for, unless a LayoutElement overrules it. Never negative.
LayoutSize MeasureObject(const SceneObject& object, Dimension dimension);

/// Lays out the object and what is active below it now.
void ForceRebuildLayout(const SceneObject& root);

} // namespace Engine
