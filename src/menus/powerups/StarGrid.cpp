/*
 * Shows a level by switching star slots and their lit stars on or off.
 */
#include "menus/powerups/StarGrid.h"

#include "engine/assets/Fields.h"
#include "ui/looping/AnimatedFadingCanvasGroup.h"

namespace View
{

REGISTER_COMPONENT(StarGrid);

void StarGrid::Describe(Fields& fields)
{
    fields("StarContainerRoot", StarContainerRoot);
    fields("Stars", Stars);
}

void StarGrid::Initialize(int starCount, int maxStarCount, bool blink) const
{
    StarContainerRoot->SetActive(maxStarCount > 0);
    if (maxStarCount <= 0)
        return;

    for (int i = 0; i < std::ssize(Stars); ++i)
    {
        AnimatedFadingCanvasGroup& star = *Stars[i];
        // With two stars of five and blinking, stars 0 and 1 are lit, star 2 blinks, and slots 3
        // and 4 stay unlit.
        const bool isNext = blink && i == starCount;
        star.GetTransform().Parent()->Owner().SetActive(i < maxStarCount);
        star.Owner().SetActive(i < starCount || isNext);
        if (isNext)
            star.Play();
        else
            star.Stop();
    }
}

} // namespace View
