#pragma once

#include "engine/platform/RealTimeHost.h"
#include "engine/platform/window/GlWindow.h"
#include "engine/platform/window/InputDevices.h"

struct SDL_WindowEvent;

namespace Engine
{

/// The host that a player sees: a window on the desktop. Minimising it is a pause notice, and leaving it a focus
/// notice. It must outlive its Runtime.
class WindowHost final : public RealTimeHost
{
public:
    /// Throws std::runtime_error, in one clear line, when there is no display or no OpenGL ES 3.
    explicit WindowHost(const WindowOptions& options);

    double AwaitFrame(int targetFrameRate) override;
    void DeliverEvents(Runtime& runtime) override;
    void Present() override;
    Vector2Int WindowSize() const override { return m_window->PixelSize(); }
    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
    void SetScreenMaySleep(bool maySleep) override;

private:
    void OnWindowEvent(const SDL_WindowEvent& event, Runtime& runtime);

    std::unique_ptr<GlWindow> m_window;
    InputDevices m_devices;
    bool m_waitsForScreen = false;
    bool m_minimized = false;
};

} // namespace Engine
