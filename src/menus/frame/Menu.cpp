/*
 * Gives a menu its switches: canvases for visibility, a raycaster for input and a sorting order
 * that can be overridden. Awake collects them before it calls OnAwake, so derived menus can use
 * them there, and it must run before Initialize.
 */
#include "menus/frame/Menu.h"

#include "engine/canvas/Canvas.h"
#include "menus/frame/MenuContent.h"
#include "menus/frame/MenuSystem.h"
#include "ui/layer/Binder.h"

namespace View
{

void Menu::Awake()
{
    m_rootCanvas = &Owner().RequireComponent<Engine::Canvas>();
    m_defaultSortingOrder = m_rootCanvas->SortingOrder();
    // Canvases under children that are inactive now are left out, and SetCanvasesEnabled will not
    // reach them.
    Owner().ForEachComponentInChildren<Engine::Canvas>(Inactive::Skip, [this](Engine::Canvas& canvas)
                                                       { m_allCanvases.emplace_back(&canvas); });

    m_raycaster = Owner().GetComponent<Engine::PointerRaycaster>();
    if (!m_raycaster)
        Binder::Log->Warning("Menu object has no pointer raycaster component: " + Owner().Name());
    // Input stays off until someone enables it.
    SetRaycasterEnabled(false);
    OnAwake();
}

void Menu::Update()
{
    if (m_rootCanvas->IsEnabled())
        OnUpdate(Engine::Time::Delta());
}

void Menu::Initialize(Engine::Camera& canvasCamera)
{
    m_rootCanvas->SetWorldCamera(&canvasCamera);
    OnInitialize();
}

MenuContentType Menu::ActiveContentType() const
{
    return ActiveContentObject() ? ActiveContentObject()->ContentType() : MenuContentType::NONE;
}

void Menu::SetCanvasesEnabled(bool enabled)
{
    for (const Handle<Engine::Canvas>& canvas : m_allCanvases)
        canvas->SetEnabled(enabled);
}

void Menu::SetRaycasterEnabled(bool enabled)
{
    if (m_raycaster)
        m_raycaster->SetEnabled(enabled);
}

void Menu::OverrideSortingOrder(int sortingOrder)
{
    m_rootCanvas->SetSortingOrder(sortingOrder);
}

void Menu::CloseTopmost()
{
    // A request during a transition is dropped, not queued.
    if (!Binder::MenuSystem->InTransition())
        Binder::MenuSystem->ReturnToPreviousMenu(false);
}

} // namespace View
