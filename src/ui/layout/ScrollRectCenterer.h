#pragma once

#include "ui/Prelude.h"

namespace Engine
{
class ScrollRect;
}

namespace View
{

/// Eases its object's vertical list along until the chosen row is in view.
class ScrollRectCenterer final : public Component
{
public:
    float ScrollSpeed = 10.0f;
    /// Ignored unless it is a direct child of the content.
    Handle<RectTransform> TargetRectTm;

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Handle<Engine::ScrollRect> m_scrollRect;
};

} // namespace View
