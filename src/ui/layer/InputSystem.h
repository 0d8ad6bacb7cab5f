#pragma once

#include "engine/platform/Input.h"
#include "ui/Prelude.h"
#include "ui/layer/MenuContentType.h"
#include "ui/layer/MenuType.h"

namespace Engine
{
class EventSystem;
class InputModule;
} // namespace Engine

namespace View
{

class Menu;

/// What the input system asks of the menus.
class IMenuInputRules
{
public:
    virtual bool InputShouldBeDisabledBetweenTransition(MenuType sourceMenuType, MenuType targetMenuType) const = 0;
    /// Null stands for no menu.
    virtual bool InputShouldBeDisabledBetweenTransition(const Menu* sourceMenu, const Menu* targetMenu) const = 0;

protected:
    ~IMenuInputRules() = default;
};

/// The one switch for the interface's input, and the back key. Three layers each say what they need of the input;
/// the first that is not neutral decides, so a technical popup stays usable while a tutorial blocks everything else.
class InputSystem final : public Component
{
public:
    /// In order of precedence.
    enum class Layer
    {
        TechPopup,
        Tutorial,
        MenuTransition,
    };

    enum class Requirement
    {
        Neutral,
        MustBeEnabled,
        MustBeDisabled,
    };

    static constexpr std::string_view FullName = "View.InputSystem";
    static constexpr float DragThresholdInches = 0.01f;
    /// For a finger id: the first that is down.
    static constexpr int AnyFinger = -1;

    /// Touch is for phones. On a desktop the first finger stands in for the mouse.
    explicit InputSystem(bool usesTouch = false) : m_usesTouch(usesTouch) {}

    bool InputEnabled() const;
    /// Goes over the layers' heads, until one of them changes.
    void SetInputEnabled(bool enabled);

    Requirement GetInputRequirement(Layer layer) const { return m_requirements.at(static_cast<std::size_t>(layer)); }
    void SetInputRequirement(Layer layer, Requirement requirement);
    void RefreshInputStatus();

    /// From now on, input is off during the menu changes that ask for it. The rules must last as long as menus change.
    void FollowMenus(const IMenuInputRules& rules) { m_menuRules = &rules; }

    // While input is on, the back key goes to the topmost listener instead of the event bus.
    void PushBackNavigationListener(std::function<void()> listener);
    void PopBackNavigationListener();

    bool UsesTouch() const { return m_usesTouch; }
    bool HasActiveTouch() const;
    // All zero for a finger that is not down.
    Vector2 GetTouchOrMouseCurrentScreenPos(int fingerId = AnyFinger) const;
    Engine::Touch GetTouchForFingerId(int fingerId) const;

    /// The topmost piece of the interface there, or null.
    RectTransform* GetRectTransformUnderMouse() const;
    bool TouchOnValidSpotForGestureStart() const { return !GetRectTransformUnderMouse(); }

    Engine::EventSystem& UiEventSystem() const { return *m_eventSystem; }
    Engine::InputModule& InputModule() const { return *m_inputModule; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnMenuChangeStarted(MenuType sourceMenuType, MenuContentType, MenuType targetMenuType, MenuContentType);
    void OnMenuChanged(Menu* sourceMenu, Menu* targetMenu);

    Handle<Engine::EventSystem> m_eventSystem;
    Handle<Engine::InputModule> m_inputModule;
    const IMenuInputRules* m_menuRules = nullptr;
    std::array<Requirement, Engine::EnumValues<Layer>.size()> m_requirements{};
    std::vector<std::function<void()>> m_backNavigationStack;
    bool m_usesTouch;
};

} // namespace View
