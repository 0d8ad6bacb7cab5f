/*
 * Switches the interface's event system on and off, routes the back key and reads the pointer.
 * Menu events from the bus set the MenuTransition layer, other callers set theirs through
 * SetInputRequirement(), and a changed requirement leads to a new decision over all layers.
 * Awake() must have run before the switch is used, because it creates the event system that holds
 * the on or off state. Touch and mouse share one set of queries, told apart by m_usesTouch.
 */
#include "ui/layer/InputSystem.h"

#include "core/settings/ConfigApp.h"
#include "engine/canvas/pointers/EventSystem.h"
#include "engine/canvas/pointers/InputModule.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"

namespace View
{

using Engine::Input;

void InputSystem::Awake()
{
    // The frame is scaled to the window, so its pixels have no density of their own to report.
    constexpr float AssumedDpi = 160.0f;

    m_eventSystem = &Owner().AddComponent<Engine::EventSystem>();
    // 160 * 0.01 is 1.6, which is floored to a threshold of 1.
    m_eventSystem->SetDragThreshold(Engine::FloorToInt(AssumedDpi * DragThresholdInches));
    m_inputModule = &Owner().AddComponent<Engine::InputModule>();
    m_inputModule->SetActionsPerSecond(1.0f / Config::ConfigApp::FixedDeltaTime);
}

void InputSystem::OnEnable()
{
    Binder::EventBus->OnMenuChangeStarted.Add(this, &InputSystem::OnMenuChangeStarted);
    Binder::EventBus->OnMenuChanged.Add(this, &InputSystem::OnMenuChanged);
    // Listeners do not outlive a disable and enable; whoever still wants the back key has to push
    // again.
    m_backNavigationStack.clear();
}

void InputSystem::OnDisable()
{
    // Binder::Cleanup() may have emptied the bus by now.
    if (!Binder::EventBus)
        return;
    Binder::EventBus->OnMenuChangeStarted.RemoveAll(this);
    Binder::EventBus->OnMenuChanged.RemoveAll(this);
}

void InputSystem::Update()
{
    if (!Input::KeyDown(Engine::Key::Escape))
        return;
    // Only the newest listener is told. With input off, even a full stack is passed over and the
    // key goes to the bus.
    if (InputEnabled() && !m_backNavigationStack.empty())
        Notify(m_backNavigationStack.back());
    else
        Binder::EventBus->NavigateBack();
}

bool InputSystem::InputEnabled() const
{
    return m_eventSystem->IsEnabled();
}

void InputSystem::SetInputEnabled(bool enabled)
{
    m_eventSystem->SetEnabled(enabled);
}

void InputSystem::SetInputRequirement(Layer layer, Requirement requirement)
{
    // The exchange stores the new requirement and gives back the old one. Setting the same value
    // again does nothing, so it does not undo a direct SetInputEnabled().
    if (std::exchange(m_requirements.at(static_cast<std::size_t>(layer)), requirement) != requirement)
        RefreshInputStatus();
}

void InputSystem::RefreshInputStatus()
{
    // The array is in the order of Layer, so the first hit has precedence. With TechPopup at
    // MustBeEnabled and Tutorial at MustBeDisabled, input is on; when all are neutral nothing is
    // found, and input is on too.
    const auto deciding =
        std::ranges::find_if(m_requirements, [](Requirement each) { return each != Requirement::Neutral; });
    SetInputEnabled(deciding == m_requirements.end() || *deciding == Requirement::MustBeEnabled);
}

void InputSystem::OnMenuChangeStarted(MenuType sourceMenuType, MenuContentType, MenuType targetMenuType,
                                      MenuContentType)
{
    if (m_menuRules && m_menuRules->InputShouldBeDisabledBetweenTransition(sourceMenuType, targetMenuType))
        SetInputRequirement(Layer::MenuTransition, Requirement::MustBeDisabled);
}

void InputSystem::OnMenuChanged(Menu* sourceMenu, Menu* targetMenu)
{
    // The rules must answer here as they did at the start of the change. A yes there and a no here
    // would leave the layer at MustBeDisabled.
    if (m_menuRules && m_menuRules->InputShouldBeDisabledBetweenTransition(sourceMenu, targetMenu))
        SetInputRequirement(Layer::MenuTransition, Requirement::Neutral);
}

void InputSystem::PushBackNavigationListener(std::function<void()> listener)
{
    m_backNavigationStack.push_back(std::move(listener));
}

void InputSystem::PopBackNavigationListener()
{
    // Takes off the newest listener, whoever pushed it, so pushes and pops must nest.
    if (!m_backNavigationStack.empty())
        m_backNavigationStack.pop_back();
}

bool InputSystem::HasActiveTouch() const
{
    return m_usesTouch ? !Input::Touches().empty() : Input::MouseHeld();
}

Vector2 InputSystem::GetTouchOrMouseCurrentScreenPos(int fingerId) const
{
    if (!m_usesTouch)
        return Input::MousePosition();
    // With no finger down, AnyFinger falls through to the lookup, which finds nothing and gives
    // the zero position.
    if (fingerId == AnyFinger && HasActiveTouch())
        return Input::Touches().front().Position;
    return GetTouchForFingerId(fingerId).Position;
}

Engine::Touch InputSystem::GetTouchForFingerId(int fingerId) const
{
    const std::span<const Engine::Touch> touches = Input::Touches();
    const auto touch = std::ranges::find(touches, fingerId, &Engine::Touch::FingerId);
    return m_usesTouch && touch != touches.end() ? *touch : Engine::Touch{};
}

RectTransform* InputSystem::GetRectTransformUnderMouse() const
{
    const std::span<SceneObject* const> hits = Engine::EventSystem::RaycastAll(GetTouchOrMouseCurrentScreenPos());
    return hits.empty() ? nullptr : hits.front()->GetComponent<RectTransform>();
}

} // namespace View
