#pragma once

#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

#include <optional>

namespace Engine
{

/// Where a camera stands and which way it is turned.
struct Viewpoint
{
    Vector3 Position;
    Vector3 Right = Axis::Right;
    Vector3 Up = Axis::Up;
    Vector3 Forward = Axis::Forward;
    bool Orthographic = false;

    /// The unit vector from the point toward the camera.
    Vector3 TowardCamera(const Vector3& point) const { return Orthographic ? -Forward : Normalized(Position - point); }
};

/// One draw call.
struct DrawCommand
{
    const Material* Look = nullptr;
    const Texture* Image = nullptr;
    /// Null for indices into the frame's own vertices.
    const Mesh* Geometry = nullptr;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    Matrix4 LocalToWorld{1.0f};
    /// Positions are the target's pixels, and depth plays no part.
    bool OnScreen = false;
    std::optional<Rect> Clip;
};

/// What one camera draws, or the overlays.
struct RenderPass
{
    /// Null for the screen.
    const RenderTexture* Target = nullptr;
    std::optional<Color> Background;
    Viewpoint View;
    Matrix4 WorldToClip{1.0f};
    /// The global values as the camera found them, and its own.
    ShaderValues Values;
    std::size_t FirstCommand = 0;
    std::size_t EndCommand = 0;
};

/// Everything that a device needs to draw one frame. It is refilled each time, and keeps its memory.
class Frame
{
public:
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<DrawCommand> Commands;

    void Clear();

    /// The commands that are added from now on belong to the new pass.
    RenderPass& BeginPass();
    std::span<const RenderPass> Passes() const { return std::span(m_passes).first(m_passCount); }
    std::span<const DrawCommand> CommandsOf(const RenderPass& pass) const;

    /// Joins it to the command before where one draw call can do both.
    void Add(const DrawCommand& command);
    /// Adds the indices of quads whose vertices follow one another.
    void IndexQuads(std::uint32_t firstVertex, std::uint32_t vertexCount);

private:
    std::vector<RenderPass> m_passes;
    std::size_t m_passCount = 0;
};

} // namespace Engine
