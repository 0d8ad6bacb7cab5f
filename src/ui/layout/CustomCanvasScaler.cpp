/*
 * Gives the base scaler a fixed reference resolution and a match value chosen by the screen's
 * shape, in Awake() and after each change of size.
 */
#include "ui/layout/CustomCanvasScaler.h"

#include "core/settings/ConfigApp.h"
#include "engine/runtime/Screen.h"

namespace View
{
namespace
{

float MatchFor(Vector2 screen)
{
    constexpr float MatchWidth = 0.0f;
    constexpr float MatchBoth = 0.5f;
    constexpr float MatchHeight = 1.0f;
    if (screen.y > screen.x)
        return MatchBoth;
    // Were the reference 16:9, a 4:3 screen would match the width and have height to spare, and a
    // 2:1 screen the reverse.
    return screen.x / screen.y < Config::ConfigApp::ReferenceAspectRatio ? MatchWidth : MatchHeight;
}

} // namespace

REGISTER_COMPONENT(CustomCanvasScaler);

void CustomCanvasScaler::Awake()
{
    // The override replaces the base version, which must therefore be called by hand.
    CanvasScaler::Awake();
    SetFixedParameters();
}

void CustomCanvasScaler::Update()
{
    if (Engine::Screen::Size() != m_prevScreenSize)
        SetFixedParameters();
}

void CustomCanvasScaler::SetFixedParameters()
{
    m_prevScreenSize = Engine::Screen::Size();
    SetReferenceResolution(Config::ConfigApp::ReferenceScreenSize);
    SetMatchWidthOrHeight(MatchFor(m_prevScreenSize));
}

} // namespace View
