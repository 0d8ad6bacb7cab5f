#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/graphics/UiMesh.h"

namespace Engine
{

class Material;
class Texture;

/// Something that is drawn in its rectangle. Its mesh is built anew for each frame, so a change needs no notice.
class Graphic : public CanvasElement
{
public:
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// Null for the usual one.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    /// Whether its whole rectangle catches the pointer, however transparent it is.
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_raycastTarget = isTarget; }

    /// Fills the empty mesh and returns the texture to draw it with, or null for plain colour.
    /// An override may call its base class's and change the result.
    virtual const Texture* BuildMesh(UiMesh& mesh, const Placement& placement) = 0;

    void Describe(Fields& fields) override;

protected:
    Graphic() : CanvasElement(Role::Graphic) {}

private:
    Color m_color = Colors::White;
    std::shared_ptr<Material> m_material;
    bool m_raycastTarget = true;
};

/// Changes how the graphic on its object is drawn.
class GraphicEffect : public CanvasElement
{
public:
    /// Effects take turns in the order of their components.
    virtual void Modify(UiMesh& /*mesh*/) {}

    /// May fill the empty `overlay`, to be drawn over the graphic with its texture and the material returned.
    virtual const Material* BuildOverlay(const UiMesh& /*plain*/, UiMesh& /*overlay*/) { return nullptr; }

protected:
    GraphicEffect() : CanvasElement(Role::Effect) {}
};

} // namespace Engine
