#pragma once

#include "engine/render/renderers/RibbonRenderer.h"

namespace Engine
{

/// A band through given points. One whose last point is its first closes without a seam.
///
/// Stored fields: Positions, UseWorldSpace, and a RibbonRenderer's.
class LineRenderer final : public RibbonRenderer
{
public:
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPositionCount(int count) { m_positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

    const Vector3& GetPosition(int index) const { return m_positions.at(index); }
    void SetPosition(int index, const Vector3& position) { m_positions.at(index) = position; }
    /// Sets the count too.
    void SetPositions(std::span<const Vector3> positions) { m_positions.assign(positions.begin(), positions.end()); }

    /// Otherwise, and at first, the points are in the object's own space.
    bool UsesWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool use) { m_useWorldSpace = use; }

    void Describe(Fields& fields) override;

private:
    std::size_t PointCount() const override { return m_positions.size(); }
    Vector3 WorldPoint(std::size_t index) const override;

    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = false;
};

} // namespace Engine
