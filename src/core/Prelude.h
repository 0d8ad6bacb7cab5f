#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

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

using Engine::Component;
using Engine::Event;
using Engine::Fields;
using Engine::Handle;
using Engine::Inactive;
using Engine::Keep;
using Engine::SceneObject;
using Engine::Transform;

using Engine::NextFixedStep;
using Engine::NextFrame;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::WaitRealSeconds;
using Engine::WaitSeconds;
