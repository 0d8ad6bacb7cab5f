/*
 * Compares the screen's shape with the reference ratio whenever the size has changed. On a
 * narrower screen the canvas, its scaler and both bars go on and the bars get their height;
 * otherwise all of them go off. All four handles must be set before the first Reset().
 */
#include "ui/layout/ScreenLetterboxer.h"

#include "core/extensions/RectTransformExtensions.h"
#include "core/settings/ConfigApp.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/runtime/Screen.h"
#include "ui/layout/CustomCanvasScaler.h"

namespace View
{
namespace
{

/// One unit more than the band, so that no gap shows.
float BarHeight(float screenAspect)
{
    const Vector2 reference = Config::ConfigApp::ReferenceScreenSize;
    // Takes the canvas to be as wide as the reference, as it is when CustomCanvasScaler matches
    // the width. With a reference of 1920 by 1080 and an aspect of 1.5, the canvas is 1280 high,
    // 200 too many, so each bar is 100 + 1 = 101.
    const float canvasHeight = std::trunc(reference.x / screenAspect);
    return std::ceil((canvasHeight - reference.y) * 0.5f) + 1.0f;
}

} // namespace

REGISTER_COMPONENT(ScreenLetterboxer);

void ScreenLetterboxer::Describe(Fields& fields)
{
    fields("Canvas", Canvas);
    fields("CanvasScaler", CanvasScaler);
    fields("BgTop", BgTop);
    fields("BgBottom", BgBottom);
}

void ScreenLetterboxer::Update()
{
    if (Engine::Screen::Size() != m_prevScreenSize)
        Reset();
}

void ScreenLetterboxer::Reset()
{
    m_prevScreenSize = Engine::Screen::Size();
    const Vector2 screen = m_prevScreenSize;
    const float aspect = screen.x / screen.y;
    const bool letterboxed = aspect < Config::ConfigApp::ReferenceAspectRatio;

    Canvas->SetEnabled(letterboxed);
    CanvasScaler->SetEnabled(letterboxed);
    for (const Handle<Engine::Image>& bar : {BgTop, BgBottom})
    {
        bar->Owner().SetActive(letterboxed);
        // On a wider screen the formula would turn negative.
        if (letterboxed)
            App::RectTransformExtensions::SetHeight(bar->GetRect(), BarHeight(aspect));
    }
}

} // namespace View
