#include "engine/platform/window/WindowHost.h"

#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Engine
{
namespace
{

constexpr int MinimizedFrameRate = 10;

} // namespace

WindowHost::WindowHost(const WindowOptions& options) : m_window(GlWindow::Open(options))
{
    // In software a frame that just misses the screen's beat would wait for the whole next one.
    m_waitsForScreen = !GlWindow::IsSoftware() && SDL_GL_SetSwapInterval(1) == 0;
    if (!m_waitsForScreen)
        SDL_GL_SetSwapInterval(0);
}

double WindowHost::AwaitFrame(int targetFrameRate)
{
    if (m_minimized)
        return RealTimeHost::AwaitFrame(MinimizedFrameRate);

    // Two clocks at nearly the same rate drift against each other and drop frames, so there the screen leads.
    // Sleeping stays as a ceiling, for a driver that only claims to wait.
    const bool screenSetsPace = m_waitsForScreen && std::abs(m_window->RefreshRate() - targetFrameRate) <= 1;
    return RealTimeHost::AwaitFrame(screenSetsPace ? targetFrameRate + 2 : targetFrameRate);
}

void WindowHost::DeliverEvents(Runtime& runtime)
{
    RealTimeHost::DeliverEvents(runtime);
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        if (event.type == SDL_QUIT)
            runtime.RequestQuit();
        else if (event.type == SDL_WINDOWEVENT)
            OnWindowEvent(event.window, runtime);
        else
            m_devices.Translate(event, m_window->Size());
    }
}

void WindowHost::OnWindowEvent(const SDL_WindowEvent& event, Runtime& runtime)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_minimized = event.event == SDL_WINDOWEVENT_MINIMIZED;
        runtime.NotifyPause(m_minimized);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.NotifyFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::InjectReleaseAll();
        runtime.NotifyFocus(false);
        break;
    }
}

void WindowHost::Present()
{
    Graphics::DrawFrameToWindow(WindowSize());
    m_window->SwapBuffers();
}

void WindowHost::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

void WindowHost::SetClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
}

void WindowHost::SetScreenMaySleep(bool maySleep)
{
    if (maySleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

} // namespace Engine
