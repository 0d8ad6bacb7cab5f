#pragma once

#include "core/Prelude.h"

namespace View
{

/// Keeps its object at an offset from another, on the chosen world axes. The other axes are left alone.
class FollowTransform final : public Component
{
public:
    Handle<Transform> TargetTm;
    bool XEnabled = true;
    bool YEnabled = true;
    bool ZEnabled = true;
    Vector3 Offset;

    /// Back to the offset that it was created with.
    void ResetDefaultOffset() { Offset = m_defaultOffset; }

    void Describe(Fields& fields) override;

private:
    void Awake() override { m_defaultOffset = Offset; }
    void LateUpdate() override;

    Vector3 m_defaultOffset;
};

} // namespace View
