#pragma once

#include "menus/frame/Menu.h"

namespace View
{

/// The end card of a trailer. The fight stands still behind it.
class MarketingScreen final : public Menu
{
public:
    MenuType GetMenuType() const override { return MenuType::MarketingScreen; }
    bool IsOverlayMenu() const override { return true; }

    Routine PreShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine HideRoutine(bool instant) override;

private:
    bool m_gameplayWasPaused = false;
};

} // namespace View
