#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine
{

/// A component of the interface. Its object always has a rectangle: one that fills the parent is added at need.
class CanvasElement : public Component
{
public:
    /// Tells the walks over a canvas what they have met, at the price of one cast a component.
    enum class Role
    {
        Canvas,
        Raycaster,
        Group,
        Mask,
        Graphic,
        Effect,
        Button,
        /// Sizes its own rectangle.
        Fitter,
        /// Places its children.
        LayoutGroup,
        Other,
    };

    Role GetRole() const { return m_role; }

    RectTransform& GetRect() const
    {
        if (!m_rect)
            m_rect = &RectTransform::Of(Owner());
        return *m_rect;
    }

    /// An override calls this first.
    void Awake() override { GetRect(); }

protected:
    explicit CanvasElement(Role role) : m_role(role) {}

private:
    Role m_role;
    mutable RectTransform* m_rect = nullptr;
};

} // namespace Engine
