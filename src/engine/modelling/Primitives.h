#pragma once

#include "engine/math/Random.h"
#include "engine/modelling/Solid.h"

/// The solids that models are made of. All stand upright round the y axis; they are centred on the origin unless
/// their own points say otherwise. Outlines and profiles may run either way round.
namespace Engine::Primitives
{

/// How much is cut off the upper and the lower edges.
struct Bevel
{
    float Top = 0.0f;
    float Bottom = 0.0f;
};

/// `chamfer` cuts the four upright edges; it is at least the bevel.
Solid Box(const Vector3& size, Bevel bevel, float chamfer);

/// An outline of (x, z) points. Without thickness it is a single face that looks up.
Solid Extrusion(std::span<const Vector2> outline, float thickness, Bevel bevel);

/// A profile of (radius, y) points turned about the axis. One that ends where it began makes a ring; any other is
/// capped. An arc of less than 360 degrees is centred on +z.
Solid Lathe(std::span<const Vector2> profile, int sides, float arc);

/// A pipe along a path, with one radius for each point.
Solid Tube(std::span<const Vector3> path, std::span<const float> radii, int sides);

// These three stand on the origin. The first two fill `size` exactly, so that a collider can match them.
Solid Rock(const Vector3& size, int sides, int bands, RandomStream& random);
/// Steep, stepped and flat on top.
Solid Mesa(const Vector3& size, int sides, int bands, RandomStream& random);
Solid Crystal(float radius, float height, int sides, RandomStream& random);

/// A regular polygon with a side toward +z.
std::vector<Vector2> PolygonOutline(float radius, int sides);
std::vector<Vector2> StarOutline(float outerRadius, float innerRadius, int points);
std::vector<Vector2> GearOutline(float outerRadius, float innerRadius, int teeth);

/// Points of a circle about `center` from one angle to another; 0 degrees is outward and 90 is up.
std::vector<Vector2> ArcProfile(Vector2 center, float radius, float from, float to, int steps);

} // namespace Engine::Primitives
