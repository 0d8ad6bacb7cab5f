#pragma once

#include "engine/modelling/Paint.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Engine
{

/// A mesh renderer whose mesh is written as a list of shapes (docs/assets.md). The mesh is built once, when the
/// template is loaded, and all copies share it.
///
/// Stored fields: Shapes, More (further shapes, for a template that extends another), and a MeshRenderer's.
class Model final : public MeshRenderer
{
public:
    void Describe(Fields& fields) override;
    void OnTemplateLoaded() override;

private:
    const DataNode* m_shapes = nullptr;
    const DataNode* m_moreShapes = nullptr;
};

/// One flat-shaded mesh, in which the triangles of a face share their vertices.
std::shared_ptr<Mesh> MergeIntoMesh(std::span<const PaintedTriangle> triangles);

} // namespace Engine
