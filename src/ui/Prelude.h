#pragma once

#include "core/Prelude.h"
#include "core/math/Easing.h"
#include "engine/canvas/RectTransform.h"

#include <functional>

// What the interface's headers share: the canvas's types by name, and two small idioms.

namespace Engine
{
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class LayoutElement;
class Sprite;
class Text;
} // namespace Engine

namespace View
{

namespace Easing = App::Easing;
using Engine::RectTransform;

/// Calls a callback if it is set. It runs on a copy, so it may replace itself.
template <typename Signature, typename... Args>
void Notify(const std::function<Signature>& callback, Args&&... args)
{
    if (const std::function<Signature> copy = callback)
        copy(std::forward<Args>(args)...);
}

/// The T on the same object, looked up once. Unlike a lookup in Awake, it serves before the object has been active.
template <typename T>
T& Sibling(const Component& self, Handle<T>& cache)
{
    if (!cache)
        cache = &self.Owner().RequireComponent<T>();
    return *cache;
}

} // namespace View
