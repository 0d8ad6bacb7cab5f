#pragma once

#include "menus/frame/Menu.h"
#include "menus/frame/MenuContent.h"

namespace View
{

/// A menu that hosts a content. As it stands it shows and hides it without animation.
class ContentMenu : public Menu
{
public:
    /// The content is moved in here.
    Handle<RectTransform> ContentAreaTm;

    MenuContent* ActiveContentObject() const override { return m_content.Get(); }
    void Refresh() override;

    Routine PreShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine ShowRoutine(MenuContentType contentType, std::any parameter) override;
    Routine HideRoutine(bool instant) override;

    /// Closes the menu, unless the content deals with the tap.
    void OnBackgroundOverlayClicked();

    void Describe(Fields& fields) override;

protected:
    MenuContent& Content() const { return *m_content; }
    /// Moves it in, still inactive.
    void TakeContent(MenuContentType contentType);
    /// The last step of a hide.
    void PutContentAway();

private:
    Handle<MenuContent> m_content;
};

/// The one kind that replaces the current menu.
class FullscreenMenu final : public ContentMenu
{
public:
    MenuType GetMenuType() const override { return MenuType::FullscreenMenu; }
};

class InstantPopupMenu final : public ContentMenu
{
public:
    MenuType GetMenuType() const override { return MenuType::InstantPopupMenu; }
    bool IsOverlayMenu() const override { return true; }
};

} // namespace View
