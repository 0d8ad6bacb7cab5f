#pragma once

#include "engine/math/Geometry.h"

/// The frame that is drawn and then scaled to fill the window. Screen positions are in its pixels, from the
/// bottom-left corner.
namespace Engine::Screen
{

/// The window's own size until a height is asked for. It changes only between frames, or by that request.
Vector2Int Size();
int Width();
int Height();

/// Draws this many rows from now on. The width follows the window's shape, also when that changes.
void SetHeight(int height);

/// A desktop window has no notches, so this is the whole frame.
Rect SafeArea();

} // namespace Engine::Screen
