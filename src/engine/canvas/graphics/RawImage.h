#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Engine
{

/// Shows a texture, such as a camera's target. Without one it draws nothing.
class RawImage final : public Graphic
{
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }

    const Texture* BuildMesh(UiMesh& mesh, const Placement& placement) override;
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_uv = UiMesh::WholeTexture;
};

} // namespace Engine
