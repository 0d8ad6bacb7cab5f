#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

// The engine's everyday names, which the game's code uses unqualified. Everything else keeps its `Engine::`.

namespace Axis = Engine::Axis;
namespace Colors = Engine::Colors;

using Engine::Bounds;
using Engine::Color;
using Engine::Curve;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

using Engine::Cross;
using Engine::Distance;
using Engine::Dot;
using Engine::EnumName;
using Engine::IsZero;
using Engine::Length;
using Engine::Normalized;
using Engine::SqrLength;
