/*
 * Binds the cell's parts to the names by which a template refers to them, and offers the click
 * handler under a name of its own. The cell neither checks nor changes a part here, so an owner
 * must know which ones its template fills in. A click takes the path from the button to OnClick
 * and on to ClickCallback, which gets the cell itself.
 */
#include "ui/widgets/IconWithText.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/text/Text.h"
#include "ui/animation/CanvasGroupAlphaFading.h"
#include "ui/animation/PulsatingGraphic.h"
#include "ui/animation/ScalePulse.h"
#include "ui/widgets/AnimatedTextCounter.h"
#include "ui/widgets/CustomImage.h"
#include "ui/widgets/ImageProgressBar.h"
#include "ui/widgets/StarContainer.h"

namespace View
{

REGISTER_COMPONENT(IconWithText);

void IconWithText::Describe(Fields& fields)
{
    // The strings are what the data is matched by, so a member can be renamed freely as long as
    // its string stays the same.
    fields("Button", Button);
    fields("Background", Background);
    fields("Background2", Background2);
    fields("Borders", Borders);
    fields("Borders2", Borders2);
    fields("Icon", Icon);
    fields("Icon2", Icon2);
    fields("Text", Text);
    fields("Text2", Text2);
    fields("Selected", Selected);
    fields("Overlay", Overlay);
    fields("CanvasGroup", CanvasGroup);
    fields("CanvasGroupAlphaFading", CanvasGroupAlphaFading);
    fields("Notifier", Notifier);
    fields("NotifierBg", NotifierBg);
    fields("NotifierText", NotifierText);
    fields("PulsatingGraphic", PulsatingGraphic);
    fields("ScalePulse", ScalePulse);
    fields("Stars", Stars);
    fields("Shadow", Shadow);
    fields("TooltipTm", TooltipTm);
    fields("LayoutElement", LayoutElement);
    fields("AnimatedText", AnimatedText);
    fields("ProgressBar", ProgressBar);
    fields("ExternalCellPlaceholder", ExternalCellPlaceholder);
    fields.Handler("OnClick", &IconWithText::OnClick);
}

} // namespace View
