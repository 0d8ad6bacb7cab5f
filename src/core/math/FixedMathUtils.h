#pragma once

/// Exact intersection tests in whole numbers.
namespace App::FixedMathUtils
{

/// Whether the segments share a point, their ends included.
bool CollisionLineVsLine(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

/// Whether the segment meets a side of the rectangle; one that lies wholly inside does not.
bool CollisionLineVsRect(int x1, int y1, int x2, int y2, int rx, int ry, int rw, int rh);

} // namespace App::FixedMathUtils
