#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace Engine
{

/// Blend shapes for a model of rigid pieces: each one carries a piece from its stored pose, at weight 0, to another
/// at weight 100. An eyelid is a plate that is stored flat and grows over the eye.
class BlendShapes final : public Component
{
public:
    int Count() const { return static_cast<int>(m_shapes.size()); }
    float Weight(int index) const { return m_shapes.at(index).Weight; }
    void SetWeight(int index, float weight);

    void Describe(Fields& fields) override;

private:
    struct Shape
    {
        /// The component's own object when null.
        Transform* Piece = nullptr;
        // The local pose at full weight; what is left out does not change.
        std::optional<Vector3> Position;
        std::optional<Quaternion> Rotation;
        std::optional<Vector3> Scale;

        std::optional<PoseOffset> Rest;
        float Weight = 0.0f;

        void Describe(Fields& fields);
    };

    std::vector<Shape> m_shapes;
};

} // namespace Engine
