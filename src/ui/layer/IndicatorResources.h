#pragma once

#include "core/Prelude.h"
#include "engine/assets/Templates.h"

namespace View
{

/// The templates of the markers that the gameplay view lays on the ground.
class IndicatorResources
{
public:
    const SceneObject& TargetingIndicator() const { return m_targeting; }
    const SceneObject& GroundIndicators() const { return m_ground; }
    const SceneObject& PlayfieldEdgeIndicator() const { return m_playfieldEdge; }

private:
    const SceneObject& m_targeting = Engine::LoadTemplate("Prefabs/Indicators/TargetingIndicator");
    const SceneObject& m_ground = Engine::LoadTemplate("Prefabs/Indicators/GroundIndicators");
    const SceneObject& m_playfieldEdge = Engine::LoadTemplate("Prefabs/Indicators/PlayfieldEdgeIndicator");
};

} // namespace View
