#pragma once

#include "core/Prelude.h"

namespace View
{

/// Logs when its object's renderer leaves the sight of every camera, and when it comes back.
class CullingDebugger final : public Component
{
private:
    void LateUpdate() override;

    bool m_wasVisible = false;
};

} // namespace View
