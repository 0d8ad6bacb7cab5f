/*
 * Builds one textured quad from the object's matrix, or from the camera's axes when it faces the
 * camera. Corners places the four points for both WorldBounds and Draw, so the two agree on size
 * and pivot. Nothing is drawn without a material, a texture or some opacity.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/render/frame/DrawList.h"

namespace Engine
{
namespace
{

// Draw relies on this order: corner 1 lies up from corner 0, and corner 3 lies to its right.
constexpr std::array<Vector2, 4> CornerUvs{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};

} // namespace

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("Sprite", m_sprite);
    fields("Color", m_color);
    fields("Facing", m_facing);
    fields("Size", m_size);
    fields("Pull", m_pull);
}

Vector2 SpriteRenderer::Size() const
{
    return m_size.value_or(m_sprite ? m_sprite->WorldSize() : Vector2(1.0f));
}

std::array<Vector3, 4> SpriteRenderer::Corners(const Vector3& cameraRight, const Vector3& cameraUp) const
{
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    // The matrix columns carry the object's scale, so a sprite that faces the camera keeps their
    // lengths and takes only its directions from the camera.
    Vector3 right = toWorld[0];
    Vector3 up = toWorld[m_facing == SpriteFacing::Ground ? 2 : 1];
    if (m_facing == SpriteFacing::Camera)
    {
        right = cameraRight * Length(right);
        up = cameraUp * Length(up);
    }

    const Vector2 size = Size();
    const Vector2 pivot = m_sprite ? m_sprite->Pivot() : Vector2(0.5f);
    const auto place = [&](Vector2 uv)
    {
        // A 2 by 1 sprite with its pivot at the centre has corner 0 at (-1, -0.5).
        const Vector2 offset = (uv - pivot) * size;
        return Vector3(toWorld[3]) + right * offset.x + up * offset.y;
    };
    std::array<Vector3, 4> corners;
    std::ranges::transform(CornerUvs, corners.begin(), place);
    return corners;
}

Bounds SpriteRenderer::WorldBounds() const
{
    const std::array<Vector3, 4> corners = Corners(Axis::Right, Axis::Up);
    const Vector3 origin = GetTransform().Position();
    Bounds bounds{corners[0], corners[0]};
    for (const Vector3& corner : corners)
    {
        // The camera may turn the quad any way about the origin, so the box takes in a cube that
        // holds the corner at every angle: a centred 2 by 2 sprite needs a side of about 2.83.
        if (m_facing == SpriteFacing::Camera)
            bounds.Encapsulate(Bounds::FromCenterSize(origin, Vector3(2.0f * Distance(corner, origin))));
        else
            bounds.Encapsulate(corner);
    }
    return bounds;
}

void SpriteRenderer::Draw(DrawList& list)
{
    const Material* material = SharedMaterial().get();
    if (!material || m_color.a <= 0.0f)
        return;
    const Texture* texture = m_sprite ? m_sprite->WorldTexture().get() : material->MainTexture();
    if (!texture)
        return;

    const Viewpoint& view = list.View();
    const std::array<Vector3, 4> corners = Corners(view.Right, view.Up);
    // Up cross right, which for an unrotated ground sprite is +y.
    const Vector3 normal = Normalized(Cross(corners[1] - corners[0], corners[3] - corners[0]));
    const std::span<Vertex> quad = list.AddQuads(1, *material, texture);
    for (std::size_t i = 0; i < corners.size(); ++i)
        quad[i] = {corners[i] + view.TowardCamera(corners[i]) * m_pull, normal, CornerUvs[i], Color32::From(m_color)};
}

} // namespace Engine
