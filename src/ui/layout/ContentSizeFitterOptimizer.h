#pragma once

#include "ui/Prelude.h"

#include <optional>

namespace Engine
{
class ContentSizeFitter;
}

namespace View
{

/// Lets its object's content size fitter work only in the frames in which the text has changed.
class ContentSizeFitterOptimizer final : public Component
{
public:
    /// Null when the object has none.
    Engine::Text* Text() const { return m_text.Get(); }
    Engine::ContentSizeFitter& ContentSizeFitter();

private:
    void Awake() override;
    void LateUpdate() override;

    Handle<Engine::Text> m_text;
    Handle<Engine::ContentSizeFitter> m_fitter;
    std::optional<std::string> m_prevText;
};

} // namespace View
