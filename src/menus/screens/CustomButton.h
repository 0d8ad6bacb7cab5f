#pragma once

#include "ui/Prelude.h"

namespace View
{

/// A button that changes colour with its meaning, and can wear a badge. Wire its button to "OnClick".
class CustomButton final : public Component
{
public:
    enum class State
    {
        UNSPECIFIED,
        Disabled,
        Blue,
        Gold,
        Green,
        Red,
    };

    Handle<Engine::Button> Button;
    Handle<SceneObject> BgDisabled;
    Handle<SceneObject> BgBlue;
    Handle<SceneObject> BgGold;
    Handle<SceneObject> BgGreen;
    Handle<SceneObject> BgRed;
    Handle<SceneObject> Notifier;

    std::function<void(CustomButton&)> ClickCallback;

    /// Also hides the badge.
    void Initialize(State state, std::function<void(CustomButton&)> clickCallback = {});
    State CurrentState() const { return m_state; }

    void SetInteractable(bool interactable);
    void SetNotifierState(bool visible) { Notifier->SetActive(visible); }

    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }
    void OnClick() { Notify(ClickCallback, *this); }

    void Describe(Fields& fields) override;

private:
    void Awake() override { SetNotifierState(false); }

    State m_state = State::UNSPECIFIED;
};

} // namespace View
