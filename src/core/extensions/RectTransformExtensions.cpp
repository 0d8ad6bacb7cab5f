/*
 * Moves and resizes UI rectangles by their edges, corners and pivot. The four corner setters go
 * through PlaceCorner, which works out where the pivot must lie and leaves the move to
 * SetPositionOfPivot.
 */
#include "core/extensions/RectTransformExtensions.h"

namespace App::RectTransformExtensions
{
namespace
{

// `corner` is given in fractions of the size, like the pivot. With a centred pivot, a size of 100
// by 40 and the corner (0, 0) wanted at (10, 10), the pivot goes to (60, 30). The rectangle's own
// scale and rotation do not enter the sum.
void PlaceCorner(RectTransform& rect, Vector2 corner, Vector2 position)
{
    SetPositionOfPivot(rect, position + (rect.Pivot() - corner) * rect.Size());
}

} // namespace

void SetDefaultScale(RectTransform& rect)
{
    rect.GetTransform().SetLocalScale(Vector3(1.0f));
}

void SetPivotAndAnchors(RectTransform& rect, Vector2 point)
{
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
}

void SetBottom(RectTransform& rect, float bottom)
{
    // Only the lower edge moves, so the height changes with it.
    rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

void SetTop(RectTransform& rect, float top)
{
    rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, top});
}

Rect GetWorldRect(const RectTransform& rect, Vector2 scale)
{
    const Vector2 corner(rect.WorldCorners().front());
    return Rect::FromMinMax(corner, corner + rect.Size() * scale);
}

void SetPositionOfPivot(RectTransform& rect, Vector2 position)
{
    // Keeps the depth, since only x and y are given.
    rect.GetTransform().SetLocalPosition({position, rect.GetTransform().LocalPosition().z});
}

void SetLeftBottomPosition(RectTransform& rect, Vector2 position)
{
    PlaceCorner(rect, {0.0f, 0.0f}, position);
}

void SetLeftTopPosition(RectTransform& rect, Vector2 position)
{
    PlaceCorner(rect, {0.0f, 1.0f}, position);
}

void SetRightBottomPosition(RectTransform& rect, Vector2 position)
{
    PlaceCorner(rect, {1.0f, 0.0f}, position);
}

void SetRightTopPosition(RectTransform& rect, Vector2 position)
{
    PlaceCorner(rect, {1.0f, 1.0f}, position);
}

} // namespace App::RectTransformExtensions
