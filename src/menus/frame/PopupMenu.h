#pragma once

#include "menus/frame/ContentMenu.h"

namespace App
{
class TransformAnimation;
}

namespace View
{

class CanvasGroupAlphaFading;
class MenuOverlay;

/// A panel that pops up over a dimmed screen.
class PopupMenu : public ContentMenu
{
public:
    Handle<MenuOverlay> BackgroundOverlay;
    /// Holds the content area.
    Handle<CanvasGroupAlphaFading> PanelRoot;

    MenuType GetMenuType() const override { return MenuType::PopupMenu; }
    bool IsOverlayMenu() const override { return true; }

    Routine ShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine HideRoutine(bool instant) override;

    void Describe(Fields& fields) override;

protected:
    virtual void RevealPanel();
    virtual void DismissPanel();
    void ScalePanelTo(float scale, float duration);

private:
    void OnAwake() override;
    bool IsFading() const;

    Handle<App::TransformAnimation> m_panelTransformAnimation;
};

/// A popup for the game's own questions, such as whether to quit. Its panel fades, and while it is shown input stays
/// on, whatever else wants it off.
class TechMenu final : public PopupMenu
{
public:
    MenuType GetMenuType() const override { return MenuType::TechMenu; }
    void Refresh() override {}

    Routine ShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine HideRoutine(bool instant) override;

private:
    void OnUpdate(float dt) override;
    void RevealPanel() override;
    void DismissPanel() override;
};

} // namespace View
