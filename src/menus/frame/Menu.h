#pragma once

#include "ui/Prelude.h"
#include "ui/layer/MenuContentType.h"
#include "ui/layer/MenuType.h"
#include "ui/layer/RootMenu.h"

#include <any>

namespace Engine
{
class PointerRaycaster;
}

namespace View
{

class MenuContent;

/// One kind of menu. There is one object of each kind, which the MenuSystem shows and hides by switching its canvases.
class Menu : public RootMenu
{
public:
    virtual MenuType GetMenuType() const = 0;
    /// An overlay opens on top of the current menu; any other kind replaces it.
    virtual bool IsOverlayMenu() const { return false; }
    virtual bool DisableInputDuringTransition() const { return true; }

    /// The content that it showed last.
    virtual MenuContent* ActiveContentObject() const { return nullptr; }
    MenuContentType ActiveContentType() const;
    /// It is on top again.
    virtual void Refresh() {}

    /// Before its canvases come on.
    virtual Routine PreShowRoutine(MenuContentType /*contentType*/, std::any /*parameter*/) { return {}; }
    virtual Routine ShowRoutine(MenuContentType /*contentType*/, std::any /*parameter*/) { return {}; }
    /// An instant hide is stepped to its end within one frame, so it must not wait for anything.
    virtual Routine HideRoutine(bool /*instant*/) { return {}; }

    void Initialize(Engine::Camera& canvasCamera);
    void SetCanvasesEnabled(bool enabled);
    void SetRaycasterEnabled(bool enabled);
    /// Until it is closed.
    void OverrideSortingOrder(int sortingOrder);
    void ResetSortingOrder() { OverrideSortingOrder(m_defaultSortingOrder); }

    Engine::Canvas& RootCanvas() const { return *m_rootCanvas; }
    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

protected:
    virtual void OnAwake() {}
    virtual void OnInitialize() {}
    /// Only while it is shown.
    virtual void OnUpdate(float /*dt*/) {}

    /// Closes the topmost menu, unless the menus are changing. With a tooltip open, that is the tooltip alone.
    static void CloseTopmost();

private:
    void Awake() final;
    void Update() final;

    Handle<Engine::Canvas> m_rootCanvas;
    std::vector<Handle<Engine::Canvas>> m_allCanvases;
    Handle<Engine::PointerRaycaster> m_raycaster;
    int m_defaultSortingOrder = 0;
};

/// Steps the routine to its end now, skipping its waits.
inline void RunAtOnce(Routine routine)
{
    while (routine.Step())
    {
    }
}

} // namespace View
