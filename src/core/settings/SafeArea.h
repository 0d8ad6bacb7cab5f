#pragma once

#include "core/settings/ConfigApp.h"
#include "engine/canvas/RectTransform.h"

namespace App
{

/// Keeps a full-screen panel clear of a screen's notches at the left and right; it always spans the whole height.
class SafeArea final : public Component
{
public:
    using SimDevice = Config::SimDevice;

    /// None outside the editor.
    static SimDevice Sim();
    /// In screen pixels.
    static Rect GetSafeArea();

    /// Refits when the safe area or the screen has changed.
    void Refresh();
    void ApplySafeArea(const Rect& area);

private:
    void Awake() override;
    void Update() override { Refresh(); }

    Engine::RectTransform* m_panel = nullptr;
    Rect m_lastSafeArea;
    Engine::Vector2Int m_lastScreenSize;
};

} // namespace App
