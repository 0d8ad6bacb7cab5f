#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/resources/ShaderValues.h"
#include "engine/render/resources/Texture.h"
#include "engine/scene/Event.h"
#include "engine/scene/LayerNames.h"

namespace Engine
{

/// Draws the renderers on its layers, looking along its object's +z, to the screen or to a texture.
///
/// Stored fields: Orthographic, FieldOfView, OrthographicSize, Near, Far, Depth, Layers (names; all when left out),
/// ClearsColor, Background, ShaderValues.
class Camera final : public Component
{
public:
    /// The enabled cameras, in no order.
    static std::span<Camera* const> All();

    /// Raised each time the camera is about to draw, before it culls: the moment to set global shader values.
    Event<> PreCull;

    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// Half the height that is seen.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float NearClip() const { return m_near; }
    float FarClip() const { return m_far; }
    void SetClipRange(float near, float far);

    /// Cameras draw in ascending order of this.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    LayerMask CullingMask() const { return m_cullingMask.Bits; }
    void SetCullingMask(LayerMask mask) { m_cullingMask.Bits = mask; }

    /// One that does not clear draws over the cameras before it, and without anti-aliasing.
    bool ClearsColor() const { return m_clearsColor; }
    void SetClearsColor(bool clears) { m_clearsColor = clears; }
    const Color& BackgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& color) { m_background = color; }

    /// Null for the screen. A camera with a target draws only when its texture is shown or read.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_target = std::move(target); }

    /// These replace the global shader values while this camera draws.
    ShaderValues& Values() { return m_values; }

    Vector2Int PixelSize() const;
    int PixelWidth() const { return PixelSize().x; }
    int PixelHeight() const { return PixelSize().y; }
    float Aspect() const;

    /// The object's scale plays no part.
    Matrix4 WorldToView() const;
    Matrix4 ViewToClip() const;
    Frustum GetFrustum() const { return Frustum(ViewToClip() * WorldToView()); }

    // Screen points are pixels and viewport points run from 0 to 1, both from the bottom-left corner.
    // Their z is the distance in front of the camera, negative behind it.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct NamedLayers
    {
        LayerMask Bits = AllLayers;
    };
    friend struct FieldCodec<NamedLayers>;

    /// Half the width and height that is seen at that distance.
    Vector2 HalfExtentAt(float distance) const;

    bool m_orthographic = false;
    float m_fieldOfView = 60.0f;
    float m_orthographicSize = 5.0f;
    float m_near = 0.3f;
    float m_far = 300.0f;
    float m_depth = 0.0f;
    NamedLayers m_cullingMask;
    bool m_clearsColor = true;
    Color m_background = Colors::Black;
    std::shared_ptr<RenderTexture> m_target;
    ShaderValues m_values;
};

} // namespace Engine
