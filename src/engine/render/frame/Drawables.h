#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/System.h"

namespace Engine
{

class Camera;
class ScreenLayer;

/// Whatever takes part in drawing at this moment. Parked objects are not here, and so cost a frame nothing.
class Drawables final : public System
{
public:
    // In the order they came.
    std::vector<Camera*> Cameras;
    std::vector<ScreenLayer*> ScreenLayers;

    std::span<Renderer* const> Renderers() const { return m_renderers; }

    void Add(Renderer& renderer)
    {
        renderer.m_drawableIndex = m_renderers.size();
        m_renderers.push_back(&renderer);
    }

    void Remove(const Renderer& renderer)
    {
        m_renderers[renderer.m_drawableIndex] = m_renderers.back();
        m_renderers.back()->m_drawableIndex = renderer.m_drawableIndex;
        m_renderers.pop_back();
    }

private:
    std::vector<Renderer*> m_renderers;
};

} // namespace Engine
