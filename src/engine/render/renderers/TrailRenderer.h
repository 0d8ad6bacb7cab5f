#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

namespace Engine
{

/// A band that starts at the object and ends where it was a moment ago.
///
/// Stored fields: Time (seconds), MinVertexDistance, and a RibbonRenderer's.
class TrailRenderer final : public RibbonRenderer
{
public:
    void SetLifetime(float seconds) { m_lifetime = seconds; }

    /// Call it when the object jumps, or the trail spans the jump.
    void Clear() { m_footprints.clear(); }

    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Footprint
    {
        Vector3 Position;
        float Age = 0.0f;
    };

    std::size_t PointCount() const override { return m_footprints.size() + 1; }
    Vector3 WorldPoint(std::size_t index) const override;

    float m_lifetime = 0.25f;
    float m_minVertexDistance = 0.2f;
    /// The oldest first.
    std::vector<Footprint> m_footprints;
};

} // namespace Engine
