/*
 * Brings up SDL video, a window and an OpenGL ES 3 context, and answers questions about them. Open
 * and OpenWithoutDisplay both construct the object, which starts SDL, and then call Create for the
 * window and context; a failure in either stage ends in a std::runtime_error. IsSoftware and
 * DescribeDevice read whatever context is current, so they belong after a successful open.
 * Destruction undoes the steps in reverse and shuts SDL down as a whole.
 */
#include "engine/platform/window/GlWindow.h"

#include "engine/platform/DeviceInfo.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <dlfcn.h>
#include <stdexcept>

namespace Engine
{
namespace
{

constexpr Vector2Int SmallestWindow{240, 240};
constexpr std::string_view NoDisplay = "There is no display to open a window on";

std::string_view GlText(GLenum name)
{
    // Null without a current context, and a string_view must not be built from null.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "n/a";
}

/// Finding no display, SDL quietly settles for a driver that shows nothing.
bool FellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // A driver named in the environment was chosen on purpose: "dummy" counts as a fallback when
    // the variable is unset, but not when it says "dummy".
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!asked || asked != driver);
}

/// A broken driver raises an X error, on which Xlib ends the program before it can tell the player what is wrong.
class IgnoreXErrors
{
public:
    IgnoreXErrors()
    {
        if (m_setHandler)
            m_previous = m_setHandler([](void*, void*) { return 0; });
    }

    ~IgnoreXErrors()
    {
        if (m_setHandler)
            m_setHandler(m_previous);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    /// Null unless SDL has brought Xlib in.
    SetHandler m_setHandler = reinterpret_cast<SetHandler>(::dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
    Handler m_previous = nullptr;
};

} // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowOptions& options)
{
    // Where Wayland cannot be running, merely trying it prints a complaint of its own.
    const bool skipWayland = !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("SDL_VIDEODRIVER");
    std::unique_ptr<GlWindow> window(new GlWindow(skipWayland ? "x11,kmsdrm" : nullptr));
    if (FellBackToNoDisplay())
        throw std::runtime_error(fmt::format("{}; start the game from a desktop.", NoDisplay));
    window->Create(options, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    // The minimum never exceeds the size asked for: a request of 200 by 600 gives a minimum of 200
    // by 240.
    const Vector2Int smallest = glm::min(SmallestWindow, options.Size);
    SDL_SetWindowMinimumSize(window->m_window, smallest.x, smallest.y);
    return window;
}

std::unique_ptr<GlWindow> GlWindow::OpenWithoutDisplay()
{
    std::unique_ptr<GlWindow> window(new GlWindow("offscreen"));
    window->Create({.Size = {16, 16}}, SDL_WINDOW_HIDDEN);
    return window;
}

GlWindow::GlWindow(const char* videoDriver)
{
    // Leaves SIGINT and SIGTERM to the handlers that RealTimeHost installs.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority beats the environment, so OpenWithoutDisplay gets its driver even where
    // SDL_VIDEODRIVER names another.
    if (videoDriver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        // The destructor does not run when a constructor throws, so SDL is shut down here, after
        // its error text has been copied.
        const std::string problem = fmt::format("{} ({}).", NoDisplay, SDL_GetError());
        SDL_Quit();
        throw std::runtime_error(problem);
    }
}

void GlWindow::Create(const WindowOptions& options, std::uint32_t flags)
{
    // SDL reads these attributes while creating the window and context, so they must all be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only ever receives a finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Lives to the end of the function, so it covers both creation calls and puts the old handler
    // back even when this throws.
    const IgnoreXErrors whileProbing;
    m_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Size.x,
                                options.Size.y, flags | SDL_WINDOW_OPENGL);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    // The object is already constructed here, so its destructor cleans up whatever was made.
    if (!m_context)
        throw std::runtime_error(fmt::format("The graphics driver offers no OpenGL ES 3 ({}).", SDL_GetError()));
}

GlWindow::~GlWindow()
{
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_Quit();
}

bool GlWindow::IsAnyCurrent()
{
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

bool GlWindow::IsSoftware()
{
    constexpr std::string_view Rasterisers[] = {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"};
    // Looks for a part of the renderer's name, since drivers add details around it. Without a
    // context the text is "n/a" and the answer is false.
    return std::ranges::any_of(Rasterisers, [](auto name) { return GlText(GL_RENDERER).find(name) != name.npos; });
}

void GlWindow::DescribeDevice(DeviceInfo& info)
{
    auto& graphics = info.Graphics;
    graphics.Name = GlText(GL_RENDERER);
    graphics.Type = "OpenGLES3";
    graphics.Vendor = GlText(GL_VENDOR);
    graphics.Version = GlText(GL_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &graphics.MaxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &graphics.RenderTargetCount);

    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // OpenGL ES 3.2 becomes 32.
    graphics.ShaderLevel = major * 10 + minor;
}

Vector2Int GlWindow::PixelSize() const
{
    Vector2Int size;
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vector2Int GlWindow::Size() const
{
    Vector2Int size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    // InputDevices divides pointer positions by this size, so a 0 must not get through.
    return glm::max(size, 1);
}

int GlWindow::RefreshRate() const
{
    SDL_DisplayMode mode{};
    // A failed display lookup gives a negative index, which makes the mode query fail too and ends
    // in 0.
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode) == 0 ? mode.refresh_rate : 0;
}

void GlWindow::SwapBuffers()
{
    SDL_GL_SwapWindow(m_window);
}

} // namespace Engine
