#pragma once

#include "core/Prelude.h"

namespace Engine
{
class Renderer;
}

namespace View
{

/// Holds its object's renderer at one place in the drawing order.
class SortingLayerSetter final : public Component
{
public:
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;
    /// To the active ones.
    bool ApplyToChildren = false;

    /// Null when the object has none.
    Engine::Renderer* Renderer() const { return m_renderer.Get(); }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void LateUpdate() override;

    void Apply() const;

    Handle<Engine::Renderer> m_renderer;
};

} // namespace View
