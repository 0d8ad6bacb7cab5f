#pragma once

#include "core/Prelude.h"
#include "core/layers/Binder.h"
#include "core/text/ToText.h"

#include <chrono>

namespace Engine
{
class Camera;
}

/// Aids for developers. A drawing without a duration lasts one frame.
namespace App::DebugUtil
{

struct Stopwatch
{
    std::chrono::steady_clock::time_point StartedAt = std::chrono::steady_clock::now();

    std::int64_t ElapsedMilliseconds() const;
};

Stopwatch StartStopwatch();
/// Logs the time since the last lap, and starts the next.
void LapStopwatch(Stopwatch& watch, std::string_view message);
void StartGlobalStopwatch();
void LapGlobalStopwatch(std::string_view message);

enum class Space
{
    World,
    Self,
};

void DrawBounds(const Bounds& bounds, const Color& color, float duration = 0.0f);
void DrawBounds(const Bounds& bounds, const Color& color, Space space, const Transform& transform);
/// On the ground, with the rectangle's y as z.
void DrawRect(const Rect& rect, const Color& color);
/// As spokes.
void DebugDrawCircleXz(const Vector3& worldPos, float radius, const Color& color, float granularityDeg,
                       float duration = 0.0f);
/// As spokes, round a point of the screen; the half axes `a` and `b` are in pixels.
void DrawEllipseScreenSpaceParametric(float cx, float cy, float a, float b, const Color& color,
                                      const Engine::Camera& cam, int granularity);
/// `quality` runs from 1 to 10.
void DebugDrawSphere(const Vector3& center, float radius, const Color& color, int quality, float duration = 0.0f);

void CopyToClipboard(const std::string& data);
void CopyDebugToClipboard();
void CopyPlayerIdToClipboard();
std::string GetDeviceDebugData();

template <typename Dict>
std::string DictionaryToOneLineString(const Dict& dict)
{
    std::string line;
    for (const auto& [key, value] : dict)
        line += fmt::format("{}{{{}:{}}}", line.empty() ? "" : ",", ToText(key), ToText(value));
    return line;
}

template <typename List>
void PrintList(const List& list)
{
    std::string text;
    for (const auto& item : list)
        text += ToText(item) + '\n';
    Binder::Log->Debug(text);
}

template <typename Set>
void PrintHashSet(const Set& set)
{
    PrintList(set);
}

} // namespace App::DebugUtil
