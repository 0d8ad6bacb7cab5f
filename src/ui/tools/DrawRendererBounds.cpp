#include "ui/tools/DrawRendererBounds.h"

#include "engine/assets/Fields.h"
#include "engine/render/DebugLines.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace View
{

REGISTER_COMPONENT(DrawRendererBounds);

void DrawRendererBounds::Describe(Fields& fields)
{
    fields("Selected", Selected);
}

void DrawRendererBounds::LateUpdate()
{
    const auto* renderer = Owner().GetComponent<Engine::Renderer>();
    if (!renderer || !Selected || !Engine::Runtime::Get().IsEditor())
        return;

    // Each bit of a corner's number picks the far side of one axis, so an edge joins corners one bit apart.
    const Bounds box = renderer->WorldBounds();
    const auto corner = [&](int bits) { return glm::mix(box.Min, box.Max, glm::bvec3(bits & 1, bits & 2, bits & 4)); };
    for (int from = 0; from < 8; ++from)
    {
        for (const int axis : {1, 2, 4})
        {
            if ((from & axis) == 0)
                Engine::DebugLines::Draw(corner(from), corner(from | axis), Colors::Blue);
        }
    }
}

} // namespace View
