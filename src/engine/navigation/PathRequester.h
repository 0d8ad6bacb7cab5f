#pragma once

#include "engine/navigation/PathGrid.h"
#include "engine/runtime/System.h"

#include <functional>

namespace Engine
{

struct Path
{
    /// Empty when no way was found.
    std::vector<Vector3> Points;

    bool HasError() const { return Points.empty(); }
};

/// Rounds a path off by drawing each point toward its neighbours. The ends stay where they are.
struct PathSmoothing
{
    /// How often each segment is halved first.
    int Subdivisions = 0;
    int Iterations = 0;
    float Strength = 0.5f;

    void Apply(std::vector<Vector3>& points) const;
};

/// Asks for paths on behalf of one traveller. A request is answered as the next fixed step begins, and a newer one
/// replaces it.
class PathRequester final : public Component
{
public:
    PathRequester();

    PathRules Rules;
    PathSmoothing Smoothing;
    /// The path is the requester's own, and holds until the next answer.
    std::function<void(const Path&)> OnPathComplete;

    void StartPath(const Vector3& from, const Vector3& to);
    void CancelCurrentPathRequest() { m_wanted = false; }

private:
    friend class PathQueue;

    void OnDisable() override { CancelCurrentPathRequest(); }
    void Answer(PathGrid* grid);

    Vector3 m_from;
    Vector3 m_to;
    Path m_path;
    bool m_wanted = false;
    bool m_queued = false;
};

/// The requests that wait for an answer, and the grid that gives it: the one that was enabled last.
class PathQueue final : public System
{
public:
    void UseGrid(PathGrid& grid) { m_grid = &grid; }

private:
    friend class PathRequester;

    void BeforeFixedStep() override;

    Handle<PathGrid> m_grid;
    std::vector<Handle<PathRequester>> m_waiting;
};

} // namespace Engine
