/*
 * Draws progress as a row of dots made from a prototype. Reconstruct adds the dots that are
 * lacking, then has each one choose its look from its number and the current number. Dots are kept
 * for later calls, so it can be called again with other totals.
 */
#include "menus/hud/widgets/DotProgressBar.h"

#include "engine/assets/Fields.h"
#include "menus/frame/Cells.h"

namespace View
{

REGISTER_COMPONENT(DotCell);
REGISTER_COMPONENT(DotProgressBar);

void DotCell::Describe(Fields& fields)
{
    fields("Empty", Empty);
    fields("Highlighted", Highlighted);
    fields("Completed", Completed);
}

// With current number 2 of 3, dot 1 is completed, dot 2 highlighted and dot 3 empty. A current
// number of 0 leaves them all empty.
void DotCell::Show(int number, int currentNumber) const
{
    const bool highlighted = Highlighted && number == currentNumber;
    Empty->SetActive(number > currentNumber);
    Completed->SetActive(number <= currentNumber && !highlighted);
    if (Highlighted)
        Highlighted->SetActive(highlighted);
}

void DotProgressBar::Describe(Fields& fields)
{
    fields("DotCellPrototype", DotCellPrototype);
}

void DotProgressBar::Reconstruct(int numTotal, int highlightedUpToNumber)
{
    while (std::ssize(m_dotCells) < numTotal)
        Cells::Add(m_dotCells, *DotCellPrototype);

    int number = 0;
    for (const DotCell* dot : m_dotCells)
    {
        dot->Show(++number, highlightedUpToNumber);
        // Surplus dots from a longer row are switched off, not removed.
        dot->Owner().SetActive(number <= numTotal);
    }
    // The prototype is only a template and would otherwise show as an extra dot.
    DotCellPrototype->SetActive(false);
}

} // namespace View
