#pragma once

#include "content/visuals/CameraShakePreset.h"
#include "core/Prelude.h"
#include "engine/animation/Shake.h"

#include <map>

namespace View
{

/// Shakes its own object, which carries the camera, by one preset at a time.
///
/// Stored fields: a shake profile under the name of each preset.
class CameraShake final : public Component
{
public:
    /// Ignored while a stronger shake is still running. The preset must not be None.
    void TryShake(CameraShakePreset preset);

    /// Also true once the latest shake has died away.
    bool IsShaking() const { return m_activeShake != nullptr; }

    /// Stops and recentres.
    void End();

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    std::map<CameraShakePreset, Engine::ShakeProfile> m_profiles;
    std::map<CameraShakePreset, Engine::ShakeHandle> m_shakeInstances;
    Engine::ShakeHandle* m_activeShake = nullptr;
};

} // namespace View
