#pragma once

#include "engine/runtime/Host.h"

#include <vector>

namespace Engine
{

/// A host with no window and a virtual clock: frames run as fast as they can, and the same way every time.
class HeadlessHost : public Host
{
public:
    /// How long each frame is said to take.
    double FrameSeconds = 1.0 / 60.0;
    Vector2Int Size{1280, 720};
    /// Seconds since 1970, advancing with the frames; it starts at noon UTC on 1 June 2026.
    double WallSeconds = 1'780'315'200.0;

    std::vector<std::string> OpenedUrls;
    std::string Clipboard;

    double AwaitFrame(int) override
    {
        WallSeconds += FrameSeconds;
        return FrameSeconds;
    }

    std::chrono::system_clock::time_point WallTime() const override
    {
        using namespace std::chrono;
        return system_clock::time_point(duration_cast<system_clock::duration>(duration<double>(WallSeconds)));
    }

    void DeliverEvents(Runtime&) override {}
    void Present() override {}
    Vector2Int WindowSize() const override { return Size; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void SetClipboard(const std::string& text) override { Clipboard = text; }
    void SetScreenMaySleep(bool) override {}
};

} // namespace Engine
