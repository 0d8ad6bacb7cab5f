/*
 * Turns the live particles into a world-space box and into vertices for the draw list. Draw picks
 * one of two paths, a copy of the mesh per particle or a quad per particle, and both ask the same
 * helpers for place, size and colour. Positions go through ParticlesToWorld, which is the identity
 * for world-space particles, but sizes take the object's scale in either case. Nothing here
 * changes the particles, so ageing and moving them must be done before drawing.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/frame/DrawList.h"

namespace Engine
{
namespace
{

/// In the order in which a draw list takes a quad's corners.
constexpr std::array<Vector2, 4> QuadCorners{{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}};

struct QuadEdges
{
    Vector3 Across;
    Vector3 Along;
};

/// Turns clockwise, as seen from the front.
QuadEdges Turned(const QuadEdges& axes, float degrees)
{
    // At 90 degrees the new Along is the old Across and the new Across is minus the old Along, so
    // the top of the quad swings to the right.
    const float sine = std::sin(degrees * Deg2Rad);
    const float cosine = std::cos(degrees * Deg2Rad);
    return {axes.Across * cosine - axes.Along * sine, axes.Across * sine + axes.Along * cosine};
}

// Lays the quad's long side along the streak as it appears on screen. With size (1, 1) and a
// streak of 3 along view.Right, Along is Right * 4 and Across is -Up. A streak pointing straight
// at the camera has no heading on screen; it falls back to upright, which avoids normalizing zero,
// and keeps its plain size.
QuadEdges Stretched(const Viewpoint& view, const Vector3& streak, Vector2 size)
{
    const Vector2 onScreen(Dot(streak, view.Right), Dot(streak, view.Up));
    const Vector2 heading = IsZero(onScreen) ? Vector2(0.0f, 1.0f) : Normalized(onScreen);
    return {(view.Right * heading.y - view.Up * heading.x) * size.x,
            (view.Right * heading.x + view.Up * heading.y) * (size.y + Length(onScreen))};
}

/// What faces the camera cannot follow an uneven scale, and takes the smallest.
float EvenScale(const glm::mat3& axes)
{
    return std::min({Length(axes[0]), Length(axes[1]), Length(axes[2])});
}

} // namespace

Bounds ParticleSystem::WorldBounds() const
{
    const Transform& place = GetTransform();
    // The box below starts from the first particle, so an empty system answers with a point at the
    // object instead.
    if (m_particles.empty())
        return {place.Position(), place.Position()};

    Bounds bounds{m_particles[0].Position, m_particles[0].Position};
    float margin = 0.0f;
    for (const Particle& particle : m_particles)
    {
        bounds.Encapsulate(particle.Position);
        margin = std::max(margin, SizeOf(particle) + Length(particle.Velocity) * m_settings.Stretch);
    }
    bounds = bounds.Transformed(ParticlesToWorld());
    // The whole diagonal is used, since a particle may be turned any way. With Aspect (1, 1),
    // margin 2 and unit scale the border is 2 * 1.41 * 1.73, about 4.9 on each side.
    const float reach = m_mesh ? Length(m_mesh->LocalBounds().Size()) : Length(m_settings.Aspect);
    const Vector3 border(margin * reach * Length(place.WorldScale()));
    return {bounds.Min - border, bounds.Max + border};
}

void ParticleSystem::Draw(DrawList& list)
{
    // Both paths dereference the material unchecked and rely on this test.
    if (m_particles.empty() || !SharedMaterial())
        return;
    if (m_mesh)
        DrawMeshes(list);
    else
        DrawQuads(list);
}

Matrix4 ParticleSystem::ParticlesToWorld() const
{
    return m_settings.WorldSpace ? Matrix4(1.0f) : GetTransform().LocalToWorld();
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
    return particle.StartSize * m_settings.SizeOverLife.At(particle.LifeFraction());
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    // AlphaOverLife multiplies the alpha that the product already has, so it can fade a particle
    // without touching its colour.
    const Color color = particle.StartColor * m_settings.ColorOverLife.At(particle.LifeFraction());
    return color.WithAlpha(color.a * m_settings.AlphaOverLife.At(particle.LifeFraction()));
}

void ParticleSystem::DrawQuads(DrawList& list) const
{
    const Viewpoint& view = list.View();
    const Matrix4 toWorld = ParticlesToWorld();
    const glm::mat3 ownAxes(GetTransform().LocalToWorld());
    const float evenScale = EvenScale(ownAxes);
    const auto edgesOf = [&](const Particle& particle) -> QuadEdges
    {
        const Vector2 size = m_settings.Aspect * SizeOf(particle);
        // The 3x3 part leaves out translation, which a velocity must not take. This facing ignores
        // Rotation, as the streak sets the angle.
        if (m_settings.Facing == ParticleFacing::Stretched)
            return Stretched(view, glm::mat3(toWorld) * particle.Velocity * m_settings.Stretch, size * evenScale);
        // Flat quads lie in the object's own X and Z axes and so keep an uneven scale.
        const QuadEdges axes = m_settings.Facing == ParticleFacing::Flat
                                   ? QuadEdges{ownAxes[0], ownAxes[2]}
                                   : QuadEdges{view.Right * evenScale, view.Up * evenScale};
        const QuadEdges turned = Turned(axes, particle.Rotation);
        return {turned.Across * size.x, turned.Along * size.y};
    };

    const Texture* texture = m_sprite ? m_sprite->WorldTexture().get() : nullptr;
    Vertex* vertex = list.AddQuads(m_particles.size(), *SharedMaterial(), texture).data();
    for (const Particle& particle : m_particles)
    {
        Vector3 center(toWorld * Vector4(particle.Position, 1.0f));
        center += view.TowardCamera(center) * m_settings.Pull;
        const QuadEdges edges = edgesOf(particle);
        const Color32 tint = Color32::From(ColorOf(particle));
        for (const Vector2& corner : QuadCorners)
        {
            // A Pivot of (0.5, 0.5) gives offsets from -0.5 to 0.5, which centres the quad on the
            // particle.
            const Vector2 offset = corner - m_settings.Pivot;
            *vertex++ = {center + edges.Across * offset.x + edges.Along * offset.y, Axis::Up, corner, tint};
        }
    }
}

void ParticleSystem::DrawMeshes(DrawList& list) const
{
    const Matrix4 toWorld = ParticlesToWorld();
    const glm::mat3 ownAxes(GetTransform().LocalToWorld());
    // The loop writes a vertex for each index, so the room requested must agree with the index
    // count: 10 particles of 12 triangles take 360 vertices.
    const std::size_t triangleCount = m_particles.size() * static_cast<std::size_t>(m_mesh->TriangleCount());
    Vertex* vertex = list.AddTriangles(triangleCount, *SharedMaterial()).data();
    for (const Particle& particle : m_particles)
    {
        const Vector3 center(toWorld * Vector4(particle.Position, 1.0f));
        // The tumble is applied first, in the model's space, and the object's rotation and scale
        // after it.
        const glm::mat3 axes = ownAxes * glm::mat3_cast(AngleAxis(particle.Rotation, particle.TumbleAxis));
        const float size = SizeOf(particle);
        const Color color = ColorOf(particle);
        for (const std::uint32_t index : m_mesh->Indices())
        {
            const Vertex& model = m_mesh->Vertices()[index];
            *vertex++ = {center + axes * model.Position * size, Normalized(axes * model.Normal), model.Uv,
                         Color32::From(model.Tint.ToColor() * color), model.Emission};
        }
    }
}

} // namespace Engine
