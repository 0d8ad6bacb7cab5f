#pragma once

#include "ui/Prelude.h"

namespace View
{

/// One row of the summary after a stage.
class GameplayStatCell final : public Component
{
public:
    Handle<Engine::Text> Title;
    Handle<Engine::Text> Value;
    Handle<Engine::Image> ValueIcon;
    Handle<Engine::CanvasGroup> CanvasGroup;
    std::function<void(GameplayStatCell&)> ClickCallback;

    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }
    void OnClick() { Notify(ClickCallback, *this); }

    void Describe(Fields& fields) override;
};

} // namespace View
