/*
 * Registers the cell and binds its handles and click handler to the names used in asset data; a
 * click passes the cell itself to ClickCallback.
 */
#include "menus/stage/GameplayStatCell.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"

namespace View
{

REGISTER_COMPONENT(GameplayStatCell);

void GameplayStatCell::Describe(Fields& fields)
{
    fields("Title", Title);
    fields("Value", Value);
    fields("ValueIcon", ValueIcon);
    fields("CanvasGroup", CanvasGroup);
    fields.Handler("OnClick", &GameplayStatCell::OnClick);
}

} // namespace View
