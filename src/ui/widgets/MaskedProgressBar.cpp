/*
 * Turns plain rects into a bar driven by a slider. The slider resizes the mask, while the
 * foreground under it is held at a width of its own, so a narrower mask cuts the picture off and
 * leaves its proportions alone. The mask is set up before the foreground, which takes its minimum
 * width from it. Components are fetched if they exist and added if not, so refresh can be run
 * again on the same objects.
 */
#include "ui/widgets/MaskedProgressBar.h"

#include "core/extensions/RectTransformExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace View
{
namespace
{

// Stretches the anchors over the parent and clears rotation and scale. Offsets are left to the
// caller, which is why SetUpMask sets them to zero itself.
void FillParent(RectTransform& rect, Vector2 pivot)
{
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetPivot(pivot);
    rect.GetTransform().SetLocalRotation({});
    rect.GetTransform().SetLocalScale(Vector3(1.0f));
}

} // namespace

REGISTER_COMPONENT(MaskedProgressBar);

void MaskedProgressBar::Describe(Fields& fields)
{
    fields("Background", Background);
    fields("ForegroundMask", ForegroundMask);
    fields("Foreground", Foreground);
    fields("ForegroundMargin", ForegroundMargin);
    fields("ReversePivotX", ReversePivotX);
    fields.Handler("refresh", &MaskedProgressBar::refresh);
}

void MaskedProgressBar::refresh()
{
    auto& slider = Owner().GetOrAddComponent<Engine::Slider>();
    slider.SetNormalizedValue(1.0f);
    if (Background)
        FillParent(*Background, Vector2(0.5f));
    if (ForegroundMask)
    {
        SetUpMask();
        slider.SetFillRect(ForegroundMask.Get());
    }
    if (Foreground)
        SetUpForeground();
}

void MaskedProgressBar::SetUpMask() const
{
    FillParent(*ForegroundMask, Vector2(0.5f));
    ForegroundMask->SetOffsets(Vector2(0.0f), Vector2(0.0f));
    ForegroundMask->Owner().GetOrAddComponent<Engine::Mask>().SetShowGraphic(false);

    // A colour that gives itself away, should the mask ever be drawn.
    auto& image = ForegroundMask->Owner().GetOrAddComponent<Engine::Image>();
    image.SetSprite(nullptr);
    image.SetColor(Color::FromBytes(252, 66, 216, 98));
}

void MaskedProgressBar::SetUpForeground() const
{
    // The pivot decides which edge stays put when the width is fitted: the left one at 0, the
    // right one at 1.
    FillParent(*Foreground, {ReversePivotX ? 1.0f : 0.0f, 0.5f});
    Foreground->SetAnchoredPosition({ForegroundMargin, 0.0f});
    App::RectTransformExtensions::SetTop(*Foreground, -ForegroundMargin);
    App::RectTransformExtensions::SetBottom(*Foreground, ForegroundMargin);

    SceneObject& object = Foreground->Owner();
    auto& element = object.GetOrAddComponent<Engine::LayoutElement>();
    // A mask without a width yet would give a useless minimum, so the old one is kept. A mask 200
    // wide with a margin of 5 gives 200 - 2 * 5 = 190.
    if (ForegroundMask && ForegroundMask->Size().x > 0.0f)
        element.SetMinWidth(ForegroundMask->Size().x - 2.0f * ForegroundMargin);
    auto& fitter = object.GetOrAddComponent<Engine::ContentSizeFitter>();
    // Fits the width to the minimum set above, so it does not follow the mask as that narrows; the
    // height stays free of the fitter.
    fitter.SetFit(Engine::Width, Engine::FitMode::Min);
    fitter.SetFit(Engine::Height, Engine::FitMode::Unconstrained);
    object.GetOrAddComponent<Engine::Image>();
}

} // namespace View
