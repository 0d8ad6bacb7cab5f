#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/render/resources/Sprite.h"

#include <array>

namespace Engine
{

enum class SpriteFacing
{
    /// In the object's xy plane.
    Upright,
    /// In its xz plane, the top toward +z.
    Ground,
    /// Always toward the camera.
    Camera,
};

/// A sprite in the world: a ring on the floor, a blob shadow, or with "Materials/Additive" a glow.
/// Without a sprite it shows its material's texture, 1 by 1.
///
/// Stored fields: Sprite, Color, Facing, Size (units; the sprite's own otherwise), Pull, and a Renderer's.
class SpriteRenderer final : public Renderer
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    void SetFacing(SpriteFacing facing) { m_facing = facing; }

    /// Before the object's scale.
    Vector2 Size() const;
    void SetSize(Vector2 size) { m_size = size; }

    /// Draws it this many units nearer the camera, so that a glow is not cut by the thing that glows.
    void SetPull(float distance) { m_pull = distance; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    std::array<Vector3, 4> Corners(const Vector3& cameraRight, const Vector3& cameraUp) const;

    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Colors::White;
    SpriteFacing m_facing = SpriteFacing::Upright;
    std::optional<Vector2> m_size;
    float m_pull = 0.0f;
};

} // namespace Engine
