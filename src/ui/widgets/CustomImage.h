#pragma once

#include "core/Prelude.h"
#include "engine/canvas/graphics/Image.h"

#include <optional>

namespace View
{

class FixedDropShadow;

/// An image with a drop shadow and a greyed-out look for when it is disabled.
class CustomImage final : public Engine::Image
{
public:
    /// Read when the image is created.
    bool DropShadow = true;

    bool Disabled() const { return m_disabled; }
    void SetDisabled(bool disabled);

    /// Null without a drop shadow.
    FixedDropShadow* ActiveShadow() const { return m_activeShadow.Get(); }
    /// The alpha that it had when this was first asked.
    float OrigAlpha();

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    void RebuildShadow();

    Handle<FixedDropShadow> m_activeShadow;
    std::optional<float> m_origAlpha;
    bool m_disabled = false;
};

} // namespace View
