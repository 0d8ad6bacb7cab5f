#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Makes the minimum size of its object's layout element follow the size of another rect.
class LayoutContentSizeFitter final : public Component
{
public:
    Handle<RectTransform> TargetTm;
    bool DynamicMinHeight = false;
    float ExtraMinHeight = 0.0f;
    /// 0 for none.
    float MinimumMinHeight = 0.0f;
    bool DynamicMinWidth = false;
    float ExtraMinWidth = 0.0f;
    float ContentSizeMultiplier = 1.0f;

    Engine::LayoutElement& LayoutElement();

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Handle<Engine::LayoutElement> m_layoutElement;
    Vector2 m_lastTargetSize;
};

} // namespace View
