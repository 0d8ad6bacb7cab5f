/*
 * Works out the size of the drawn frame from the window's size and the height asked for.
 */
#include "engine/runtime/Screen.h"

#include "engine/runtime/Runtime.h"

namespace Engine::Screen
{
namespace
{

struct Resolution final : System
{
    int AskedHeight = 0;
    // The system may be made in mid-frame, after the BeginFrame hooks, so it reads the size
    // itself.
    Vector2Int Window = Runtime::Get().GetHost().WindowSize();

    void BeginFrame() override { Window = Runtime::Get().GetHost().WindowSize(); }
};

} // namespace

Vector2Int Size()
{
    const Resolution& resolution = GetSystem<Resolution>();
    if (resolution.AskedHeight <= 0)
        return resolution.Window;
    // A 1280 by 720 window with 360 rows asked for gives 1280 * 360 / 720 = 640 columns.
    return {std::max(1, resolution.Window.x * resolution.AskedHeight / resolution.Window.y), resolution.AskedHeight};
}

int Width()
{
    return Size().x;
}

int Height()
{
    return Size().y;
}

void SetHeight(int height)
{
    GetSystem<Resolution>().AskedHeight = height;
}

Rect SafeArea()
{
    return Rect::FromMinMax({}, Vector2(Size()));
}

} // namespace Engine::Screen
