#pragma once

#include "ui/Prelude.h"

#include <any>

namespace Engine
{
class Shadow;
}

namespace View
{

class AnimatedTextCounter;
class CanvasGroupAlphaFading;
class CustomImage;
class ImageProgressBar;
class PulsatingGraphic;
class ScalePulse;
class StarContainer;

/// The all-purpose cell behind most labels, buttons, banners and rows. Its template says which parts it has, and its
/// owner fills them; the cell only passes clicks on. Wire its button to "OnClick".
class IconWithText final : public Component
{
public:
    Handle<Engine::Button> Button;
    Handle<Engine::Image> Background;
    Handle<CustomImage> Background2;
    Handle<Engine::Image> Borders;
    Handle<CustomImage> Borders2;
    Handle<Engine::Image> Icon;
    Handle<CustomImage> Icon2;
    Handle<Engine::Text> Text;
    Handle<Engine::Text> Text2;
    Handle<Engine::Image> Selected;
    Handle<Engine::Image> Overlay;
    Handle<Engine::CanvasGroup> CanvasGroup;
    Handle<View::CanvasGroupAlphaFading> CanvasGroupAlphaFading;
    /// A badge.
    Handle<SceneObject> Notifier;
    Handle<Engine::Image> NotifierBg;
    Handle<Engine::Text> NotifierText;
    Handle<View::PulsatingGraphic> PulsatingGraphic;
    Handle<View::ScalePulse> ScalePulse;
    Handle<StarContainer> Stars;
    Handle<Engine::Shadow> Shadow;
    /// Where a tooltip points.
    Handle<RectTransform> TooltipTm;
    Handle<Engine::LayoutElement> LayoutElement;
    Handle<AnimatedTextCounter> AnimatedText;
    Handle<ImageProgressBar> ProgressBar;
    /// Where the owner may put another cell.
    Handle<RectTransform> ExternalCellPlaceholder;

    /// Whatever the owner wants to know the cell by.
    std::any CustomParameter;
    std::function<void(IconWithText&)> ClickCallback;

    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }
    void OnClick() { Notify(ClickCallback, *this); }

    void Describe(Fields& fields) override;
};

} // namespace View
