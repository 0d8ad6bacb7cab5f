/*
 * Fits a panel's left and right anchors to the usable part of the screen. Awake looks up the
 * rectangle transform and fits it once; from then on each Update goes through Refresh, which asks
 * GetSafeArea for pixels and calls ApplySafeArea only after a change. In the editor a chosen
 * device can stand in for the real screen.
 */
#include "core/settings/SafeArea.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"

namespace App
{
namespace
{

/// In fractions of the screen.
struct SimulatedArea
{
    Rect Portrait;
    Rect Landscape;
};

SimulatedArea AreaOf(SafeArea::SimDevice device)
{
    using enum SafeArea::SimDevice;
    switch (device)
    {
    case iPhoneX: return {{0, 0.041871920f, 1, 0.90394092f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}};
    case iPhoneXsMax:
        return {{0, 0.037946429f, 1, 0.91294640f}, {0.049107142f, 0.050724637f, 0.90178573f, 0.94927537f}};
    case Pixel3XL_LSL: return {{0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}};
    case Pixel3XL_LSR: return {{0, 0, 1, 0.94222975f}, {0.057770271f, 0, 0.94222975f, 1}};
    case None: break;
    }
    return {{0, 0, 1, 1}, {0, 0, 1, 1}};
}

} // namespace

REGISTER_COMPONENT(SafeArea);

SafeArea::SimDevice SafeArea::Sim()
{
    return Engine::Runtime::Get().IsEditor() ? Config::ConfigApp::EditorSafeAreaSimulate : SimDevice::None;
}

Rect SafeArea::GetSafeArea()
{
    if (Sim() == SimDevice::None)
        return Engine::Screen::SafeArea();
    const Vector2 screen(Engine::Screen::Size());
    // A square screen counts as landscape.
    const Rect area = screen.y > screen.x ? AreaOf(Sim()).Portrait : AreaOf(Sim()).Landscape;
    return Rect::FromMinMax(area.Min() * screen, area.Max() * screen);
}

void SafeArea::Refresh()
{
    const Rect area = GetSafeArea();
    // The exchange stands before the || so that the new size is stored whichever test succeeds.
    // The size matters by itself: anchors are fractions of the width, so the same pixels on
    // another width need other anchors.
    if (std::exchange(m_lastScreenSize, Engine::Screen::Size()) != Engine::Screen::Size() || area != m_lastSafeArea)
        ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(const Rect& area)
{
    m_lastSafeArea = area;
    const auto width = static_cast<float>(Engine::Screen::Width());
    // Turns pixels back into fractions: a left edge at 132 on a 2436 wide screen gives 0.054.
    if (m_panel && area.Min().x >= 0.0f && area.Max().x >= 0.0f)
        m_panel->SetAnchors({area.Min().x / width, 0.0f}, {area.Max().x / width, 1.0f});
}

void SafeArea::Awake()
{
    m_panel = Owner().GetComponent<Engine::RectTransform>();
    if (m_panel)
        return Refresh();
    Engine::Log::Error("Cannot apply the safe area: \"" + Owner().Path() + "\" has no rectangle transform.");
    Engine::Destroy(Owner());
}

} // namespace App
