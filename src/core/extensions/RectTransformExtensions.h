#pragma once

#include "core/Prelude.h"
#include "engine/canvas/RectTransform.h"

namespace App::RectTransformExtensions
{

using Engine::RectTransform;

void SetDefaultScale(RectTransform& rect);
void SetPivotAndAnchors(RectTransform& rect, Vector2 point);

// clang-format off
inline Vector2 GetSize(const RectTransform& rect) { return rect.Size(); }
inline float GetWidth(const RectTransform& rect) { return rect.Size().x; }
inline float GetHeight(const RectTransform& rect) { return rect.Size().y; }
inline float GetBottom(const RectTransform& rect) { return rect.OffsetMin().y; }
inline float GetTop(const RectTransform& rect) { return rect.OffsetMax().y; }

// The rectangle grows round its pivot.
inline void SetSize(RectTransform& rect, Vector2 size) { rect.SetSize(size); }
inline void SetWidth(RectTransform& rect, float width) { rect.SetSize({width, GetHeight(rect)}); }
inline void SetHeight(RectTransform& rect, float height) { rect.SetSize({GetWidth(rect), height}); }
// clang-format on

void SetBottom(RectTransform& rect, float bottom);
/// An offset from the upper anchor, so positive is outward.
void SetTop(RectTransform& rect, float top);

/// From the bottom-left corner in the world, with the rectangle's own size times `scale`.
Rect GetWorldRect(const RectTransform& rect, Vector2 scale);

// Each puts that point of the rectangle at a position in the parent's space.
void SetPositionOfPivot(RectTransform& rect, Vector2 position);
void SetLeftBottomPosition(RectTransform& rect, Vector2 position);
void SetLeftTopPosition(RectTransform& rect, Vector2 position);
void SetRightBottomPosition(RectTransform& rect, Vector2 position);
void SetRightTopPosition(RectTransform& rect, Vector2 position);

} // namespace App::RectTransformExtensions
