#pragma once

#include "menus/frame/ContentMenu.h"

namespace View
{

class MenuOverlay;

/// A small panel that points at what the player tapped. A tap anywhere else closes it; it catches none itself, so
/// that a tap on another element can open that one's tooltip at once.
class TooltipMenu final : public ContentMenu
{
public:
    struct InputParameters
    {
        /// What it points at, and is known by.
        Handle<RectTransform> CenterOnTm{};
        /// Added after it has been kept on the screen.
        Vector2 AnchoredOffset{};
        bool DimBackground = false;
        /// The arrow points up from the top edge; the offset must then bring the panel below the target.
        bool FlipArrow = false;
        /// What the content gets.
        std::any MenuContentParams{};
    };

    static constexpr float TransitionDurationIn = 0.01f;
    static constexpr float TransitionDurationOut = 0.01f;
    static constexpr float BackgroundAlpha = 0.25f;

    Handle<MenuOverlay> BackgroundOverlay;
    /// Holds the content area.
    Handle<Engine::CanvasGroup> PanelRoot;

    MenuType GetMenuType() const override { return MenuType::TooltipMenu; }
    bool IsOverlayMenu() const override { return true; }
    void Refresh() override {}

    Routine PreShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine ShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine HideRoutine(bool instant) override;

    RectTransform* GetCenteredOnTm() const { return m_inputParams.CenterOnTm.Get(); }
    /// Lines a content's arrow up with the target. The arrow is anchored to the content's bottom edge.
    void RefreshArrow(RectTransform& arrowRectTm, Vector2 arrowDefaultPosition) const;
    void OnCloseButtonClicked() { CloseTopmost(); }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnUpdate(float dt) override;

    void PlaceContent() const;
    void HideWhenTargetIsDragged();
    bool IsPointerOverContent() const;

    InputParameters m_inputParams;
    Vector3 m_lastTargetPosition;
};

} // namespace View
