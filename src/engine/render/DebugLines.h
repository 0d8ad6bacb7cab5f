#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/runtime/System.h"
#include "engine/runtime/Time.h"

#include <vector>

namespace Engine
{

/// Lines in the world that only the editor shows.
class DebugLines final : public System
{
public:
    struct Line
    {
        Vector3 From;
        Vector3 To;
        Color Tint;
        float SecondsLeft = 0.0f;
    };

    /// Without a duration the line lasts one frame.
    static void Draw(const Vector3& from, const Vector3& to, const Color& color, float duration = 0.0f)
    {
        GetSystem<DebugLines>().m_lines.push_back({from, to, color, duration});
    }

    const std::vector<Line>& Lines() const { return m_lines; }

private:
    void EndFrame() override
    {
        for (Line& line : m_lines)
            line.SecondsLeft -= Time::Delta();
        std::erase_if(m_lines, [](const Line& line) { return line.SecondsLeft <= 0.0f; });
    }

    std::vector<Line> m_lines;
};

} // namespace Engine
