/*
 * Raises too small a spacing once, in Start(); a spacing that is set later is not checked.
 */
#include "ui/layout/LayoutGroupOptimizer.h"

#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"

namespace View
{

REGISTER_COMPONENT(LayoutGroupOptimizer);

void LayoutGroupOptimizer::Start()
{
    if (auto* line = Owner().GetComponent<Engine::LinearLayoutGroup>())
        line->SetSpacing(std::max(line->Spacing(), 1.0f));
    // Each axis is raised on its own, so (0, 5) becomes (1, 5).
    if (auto* grid = Owner().GetComponent<Engine::GridLayoutGroup>())
        grid->SetSpacing(glm::max(grid->Spacing(), 1.0f));
}

} // namespace View
