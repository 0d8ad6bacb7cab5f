#pragma once

#include "core/Prelude.h"
#include "engine/canvas/graphics/Shadow.h"

namespace View
{

/// The one drop shadow that all icons share.
class FixedDropShadow final : public Engine::Shadow
{
public:
    static constexpr float Alpha = 40.0f / 255.0f;
    static constexpr Vector2 FixedDistance{0.0f, -4.0f};

    void Awake() override;
};

} // namespace View
