#pragma once

#include "core/Prelude.h"

namespace View
{

/// In the editor, outlines the world bounds of its object's renderer in blue.
class DrawRendererBounds final : public Component
{
public:
    /// Nothing is drawn unless this is set.
    bool Selected = true;

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
};

} // namespace View
