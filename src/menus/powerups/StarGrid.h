#pragma once

#include "ui/Prelude.h"

namespace View
{

class AnimatedFadingCanvasGroup;

/// A powerup's level as a row of stars.
class StarGrid final : public Component
{
public:
    Handle<SceneObject> StarContainerRoot;
    /// The lit stars. Each is the child of a slot that shows the unlit one.
    std::vector<Handle<AnimatedFadingCanvasGroup>> Stars;

    /// With `blink`, the star that would be gained next is lit too, and blinks.
    void Initialize(int starCount, int maxStarCount, bool blink) const;

    void Describe(Fields& fields) override;
};

} // namespace View
