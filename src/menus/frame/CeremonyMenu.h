#pragma once

#include "menus/frame/ContentMenu.h"

namespace View
{

class CanvasGroupAlphaFading;

/// A tinted screen that fades in over the fight, for the powerup choice and the end of a stage.
class CeremonyMenu final : public ContentMenu
{
public:
    /// The parameter may be left out altogether.
    struct InputParameters
    {
        /// What the content gets.
        std::any CeremonyPayload{};
        // These two count when above 0.
        float OverrideShowFadeDuration = 0.0f;
        float OverrideBgAlpha = 0.0f;
        /// After the content's cleanup, however the menu is closed.
        std::function<void()> HideCallback{};
    };

    Handle<CanvasGroupAlphaFading> RootCanvasAlpha;
    Handle<Engine::Image> Bg;

    MenuType GetMenuType() const override { return MenuType::CeremonyMenu; }
    bool IsOverlayMenu() const override { return true; }
    void Refresh() override {}

    Routine PreShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine ShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine HideRoutine(bool instant) override;

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;

    InputParameters m_parameters;
    float m_defaultBgAlpha = 1.0f;
};

} // namespace View
