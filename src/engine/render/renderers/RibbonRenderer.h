#pragma once

#include "engine/render/renderers/Renderer.h"

namespace Engine
{

struct Viewpoint;

enum class RibbonFacing
{
    Camera,
    /// Flat on the world's xz plane.
    Ground,
    /// Flat in the object's xy plane.
    Local,
};

/// What lines and trails share: a band through points, whose width, colour and texture u run from start to end.
/// The width is in world units, whatever the object's scale.
///
/// Stored fields: Width, StartWidth and EndWidth (factors), StartColor, EndColor, Facing, and a Renderer's.
class RibbonRenderer : public Renderer
{
public:
    float WidthMultiplier() const { return m_width; }
    void SetWidthMultiplier(float width) { m_width = width; }
    void SetStartWidth(float factor) { m_startWidth = factor; }
    void SetEndWidth(float factor) { m_endWidth = factor; }

    const Color& StartColor() const { return m_startColor; }
    const Color& EndColor() const { return m_endColor; }
    void SetStartColor(const Color& color) { m_startColor = color; }
    void SetEndColor(const Color& color) { m_endColor = color; }
    void SetFacing(RibbonFacing facing) { m_facing = facing; }

    Bounds WorldBounds() const final;
    void Draw(DrawList& list) final;
    void Describe(Fields& fields) override;

protected:
    virtual std::size_t PointCount() const = 0;
    virtual Vector3 WorldPoint(std::size_t index) const = 0;

private:
    float TotalLength() const;
    Vector3 DirectionAt(std::size_t index) const;
    Vector3 NormalAt(const Vector3& point, const Viewpoint& view) const;

    float m_width = 0.1f;
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    Color m_startColor = Colors::White;
    Color m_endColor = Colors::White;
    RibbonFacing m_facing = RibbonFacing::Camera;
};

} // namespace Engine
