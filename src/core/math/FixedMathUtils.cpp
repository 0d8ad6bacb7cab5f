#include "core/math/FixedMathUtils.h"

#include <algorithm>

namespace App::FixedMathUtils
{
namespace
{

/// 1, 0 or -1 as the point lies left of, on or right of the line from a to b.
int Side(int ax, int ay, int bx, int by, int x, int y)
{
    __extension__ using Wide = __int128;
    const Wide cross = (Wide{bx} - ax) * (Wide{y} - ay) - (Wide{by} - ay) * (Wide{x} - ax);
    return (cross > 0) - (cross < 0);
}

bool SpansOverlap(int a1, int a2, int b1, int b2)
{
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

} // namespace

bool CollisionLineVsLine(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // The spans settle the collinear case, where every side is 0.
    return SpansOverlap(x1, x2, x3, x4) && SpansOverlap(y1, y2, y3, y4) &&
           Side(x1, y1, x2, y2, x3, y3) * Side(x1, y1, x2, y2, x4, y4) <= 0 &&
           Side(x3, y3, x4, y4, x1, y1) * Side(x3, y3, x4, y4, x2, y2) <= 0;
}

bool CollisionLineVsRect(int x1, int y1, int x2, int y2, int rx, int ry, int rw, int rh)
{
    const auto meets = [&](int x3, int y3, int x4, int y4)
    { return CollisionLineVsLine(x1, y1, x2, y2, x3, y3, x4, y4); };
    return meets(rx, ry, rx, ry + rh) || meets(rx + rw, ry, rx + rw, ry + rh) || meets(rx, ry, rx + rw, ry) ||
           meets(rx, ry + rh, rx + rw, ry + rh);
}

} // namespace App::FixedMathUtils
