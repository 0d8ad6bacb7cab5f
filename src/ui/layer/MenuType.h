#pragma once

namespace View
{

/// The kinds of menu. Each names a class and its template in Prefabs/Ui/.
enum class MenuType
{
    NONE,
    AdMenu,
    CeremonyMenu,
    FullscreenMenu,
    InstantPopupMenu,
    MarketingScreen,
    PopupMenu,
    TechMenu,
    TooltipMenu,
    TutorialMenu,
};

} // namespace View
