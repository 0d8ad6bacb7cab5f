#pragma once

#include "engine/math/Vector.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine
{

struct DeviceInfo;

struct WindowOptions
{
    std::string Title;
    /// In the desktop's units, of which a dense screen has fewer than it has pixels.
    Vector2Int Size{1280, 720};
    bool Fullscreen = false;
};

/// A window with an OpenGL ES 3 context, which is current for as long as it lives.
/// Opening one throws std::runtime_error with a line that is fit to show to the player.
class GlWindow
{
public:
    static std::unique_ptr<GlWindow> Open(const WindowOptions& options);
    /// For its context alone.
    static std::unique_ptr<GlWindow> OpenWithoutDisplay();

    // About the current context.
    static bool IsAnyCurrent();
    static bool IsSoftware();
    static void DescribeDevice(DeviceInfo& info);

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    // Never 0.
    Vector2Int PixelSize() const;
    /// In the units that pointer events come in.
    Vector2Int Size() const;

    /// Of the screen that the window is on; 0 when unknown.
    int RefreshRate() const;
    void SwapBuffers();

private:
    /// A null driver leaves the choice to the system.
    explicit GlWindow(const char* videoDriver);
    void Create(const WindowOptions& options, std::uint32_t flags);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace Engine
