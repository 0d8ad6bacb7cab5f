#pragma once

#include "engine/math/Vector.h"

#include <chrono>
#include <string>

namespace Engine
{

class Runtime;

/// Everything a Runtime takes from the outside world: a real window, or a HeadlessHost.
class Host
{
public:
    virtual ~Host() = default;

    /// Waits until the next frame is due and returns the real seconds since the last one began.
    virtual double AwaitFrame(int targetFrameRate) = 0;

    /// Hands over what has happened since the last frame: input, and the Runtime's pause, focus and quit notices.
    virtual void DeliverEvents(Runtime& runtime) = 0;

    /// Draws and shows the frame.
    virtual void Present() = 0;

    /// In pixels; never 0.
    virtual Vector2Int WindowSize() const = 0;

    virtual std::chrono::system_clock::time_point WallTime() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void SetScreenMaySleep(bool maySleep) = 0;
};

} // namespace Engine
