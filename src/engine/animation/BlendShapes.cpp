/*
 * Poses rigid pieces by weight, blending each between the pose it had at first use and a written
 * one.
 */
#include "engine/animation/BlendShapes.h"

namespace Engine
{

REGISTER_COMPONENT(BlendShapes);

void BlendShapes::SetWeight(int index, float weight)
{
    Shape& shape = m_shapes.at(index);
    Transform& piece = shape.Piece ? *shape.Piece : GetTransform();
    // Read only once per shape, so that later calls blend from the same pose and not from one
    // already moved.
    if (!shape.Rest)
        shape.Rest = {piece.LocalPosition(), piece.LocalRotation(), piece.LocalScale()};

    shape.Weight = weight;
    const float share = weight / 100.0f;
    // Only the written parts change: for a scale from 1 to 3, weight 25 gives share 0.25 and scale
    // 1.5.
    if (shape.Position)
        piece.SetLocalPosition(Lerp(shape.Rest->Position, *shape.Position, share));
    if (shape.Rotation)
        piece.SetLocalRotation(Slerp(shape.Rest->Rotation, *shape.Rotation, share));
    if (shape.Scale)
        piece.SetLocalScale(Lerp(shape.Rest->Scale, *shape.Scale, share));
}

void BlendShapes::Describe(Fields& fields)
{
    fields("Shapes", m_shapes);
}

void BlendShapes::Shape::Describe(Fields& fields)
{
    fields("Piece", Piece);
    fields("Position", Position);
    fields("Rotation", Rotation);
    fields("Scale", Scale);
}

} // namespace Engine
