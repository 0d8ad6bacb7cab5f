#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine
{

/// Fades, locks or opens to the pointer everything on its object and below. A disabled group has no effect.
class CanvasGroup final : public CanvasElement
{
public:
    CanvasGroup() : CanvasElement(Role::Group) {}

    /// Multiplies with the groups above. At 0 nothing is drawn, but taps are still caught.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

    /// When false, the controls below ignore the pointer that they catch.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// When false, the pointer passes through.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    void Describe(Fields& fields) override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace Engine
