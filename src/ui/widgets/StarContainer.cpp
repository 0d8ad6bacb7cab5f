/*
 * Keeps a pool of star cells that grows to the largest total asked for and does not shrink.
 * Reconstruct adds the cells that are lacking, then restyles the whole pool, so nothing of an
 * earlier call's look remains.
 */
#include "ui/widgets/StarContainer.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "ui/widgets/IconWithText.h"

namespace View
{

REGISTER_COMPONENT(StarContainer);

void StarContainer::Describe(Fields& fields)
{
    fields("StarGrid", StarGrid);
    fields("StarCellPrototype", StarCellPrototype);
}

void StarContainer::Reconstruct(int activeStarCount, int totalStarCount, bool showStarBg, Engine::TextAnchor alignment)
{
    constexpr Color Unlit = Color::FromBytes(0, 0, 0, 125);

    const auto& prototype = StarCellPrototype->Owner().RequireComponent<IconWithText>();
    // The prototype is only a model and is not counted as a star. The loop below sets each copy's
    // active state itself.
    prototype.Owner().SetActive(false);
    while (std::ssize(m_starCells) < totalStarCount)
        m_starCells.emplace_back(&Engine::Instantiate(prototype, StarCellPrototype->Parent()));

    for (int i = 0; i < std::ssize(m_starCells); ++i)
    {
        const IconWithText& star = *m_starCells[i];
        // With 2 lit of 3 and a pool of 5, cells 0 and 1 are white, cell 2 is unlit, and cells 3
        // and 4 are switched off.
        const bool lit = i < activeStarCount;
        star.Icon->SetColor(lit ? Colors::White : Unlit);
        star.Icon->SetEnabled(lit || showStarBg);
        star.Owner().SetActive(i < totalStarCount);
    }
    StarGrid->SetChildAlignment(alignment);
}

} // namespace View
