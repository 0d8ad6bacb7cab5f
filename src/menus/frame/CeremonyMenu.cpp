/*
 * Fades the whole canvas in and out around a hosted content. PreShowRoutine unpacks the parameters
 * that the later routines read. Showing and hiding each start the fade, run the content's own
 * routine beside it, and finish when both are done.
 */
#include "menus/frame/CeremonyMenu.h"

#include "content/ConfigUi.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/animation/CanvasGroupAlphaFading.h"

namespace View
{

REGISTER_COMPONENT(CeremonyMenu);

void CeremonyMenu::Describe(Fields& fields)
{
    ContentMenu::Describe(fields);
    fields("RootCanvasAlpha", RootCanvasAlpha);
    fields("Bg", Bg);
}

void CeremonyMenu::OnAwake()
{
    m_defaultBgAlpha = Bg->GetColor().a;
}

Routine CeremonyMenu::PreShowRoutine(MenuContentType contentType, std::any parameter)
{
    m_parameters = parameter.has_value() ? std::any_cast<InputParameters>(parameter) : InputParameters{};
    // Set at every showing, since an override from the last one would otherwise remain.
    Bg->SetAlpha(m_parameters.OverrideBgAlpha > 0.0f ? m_parameters.OverrideBgAlpha : m_defaultBgAlpha);
    RootCanvasAlpha->SetTransparent(true);
    return ContentMenu::PreShowRoutine(contentType, m_parameters.CeremonyPayload);
}

Routine CeremonyMenu::ShowRoutine(MenuContentType, std::any)
{
    constexpr float UsualFadeSeconds = 0.25f;
    const float override = m_parameters.OverrideShowFadeDuration;
    RootCanvasAlpha->AnimateToBlack(override > 0.0f ? override : UsualFadeSeconds);
    co_yield Content().Show(m_parameters.CeremonyPayload);
    while (RootCanvasAlpha->IsAnimating())
        co_yield NextFrame{};
}

Routine CeremonyMenu::HideRoutine(bool instant)
{
    RootCanvasAlpha->AnimateToTransparent(instant ? 0.0f : Config::ConfigUi::MenuTransitionDurationOut);
    co_yield Content().Hide();
    while (RootCanvasAlpha->IsAnimating())
        co_yield NextFrame{};
    // Put away only after the fade, as switching the content off earlier would make it vanish at
    // once.
    PutContentAway();
    Notify(m_parameters.HideCallback);
}

} // namespace View
