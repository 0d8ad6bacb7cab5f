#pragma once

#include "ui/Prelude.h"
#include "ui/layer/MenuContentType.h"

#include <any>

namespace View
{

class Menu;

/// What a menu shows. There is one object of each type, which moves into whichever menu hosts it. One showing is
/// PreShow (while the object is still inactive, except in a tooltip), Show, Hide and Cleanup.
class MenuContent : public Component
{
public:
    virtual MenuContentType ContentType() const = 0;

    /// Rebuilds it from its data. Only contents themselves call this.
    virtual void Reconstruct() {}
    /// It is on top again.
    virtual void Refresh() {}
    /// True when it has dealt with the tap, and its host is to stay open.
    virtual bool OnBackgroundOverlayClicked() { return false; }

    void PreShow(Menu& contentMenu, const std::any& param)
    {
        m_contentMenu = &contentMenu;
        OnPreShow(param);
    }
    Routine Show(std::any param) { return OnShow(std::move(param)); }
    Routine Hide() { return OnHide(); }
    void Cleanup() { OnCleanup(); }

    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

protected:
    /// Before the first PreShow.
    virtual void OnAwake() {}
    virtual void OnPreShow(const std::any& param) = 0;
    virtual Routine OnShow(std::any /*param*/) { return {}; }
    /// It may be stepped to its end within one frame, so it must not wait for anything.
    virtual Routine OnHide() { return {}; }
    virtual void OnCleanup() {}

    /// The host of the latest showing; null before the first.
    Menu* m_contentMenu = nullptr;

private:
    void Awake() final { OnAwake(); }
};

} // namespace View
