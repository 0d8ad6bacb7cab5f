#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine
{

/// Something that the player operates.
class Control : public CanvasElement
{
public:
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

    /// Live, interactable, and not locked by a canvas group.
    bool AcceptsInput() const;

    void Describe(Fields& fields) override;

protected:
    explicit Control(Role role = Role::Other) : CanvasElement(role) {}

private:
    bool m_interactable = true;
};

} // namespace Engine
