#pragma once

#include "core/Prelude.h"

namespace View
{

/// Gives its object's layout group a spacing of at least one unit, so that no two children touch.
class LayoutGroupOptimizer final : public Component
{
private:
    void Start() override;
};

} // namespace View
