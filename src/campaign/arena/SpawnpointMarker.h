#pragma once

#include "content/arena/EnvBlockCategory.h"
#include "content/arena/EnvironmentType.h"
#include "core/Prelude.h"

namespace GameLogic
{

/// A place where a block may stand.
class SpawnpointMarker final : public Component
{
public:
    /// Whose tables a preview draws from.
    static inline EnvironmentType PreviewEnvironment = EnvironmentType::Cave;

    /// The name of the EnvBlockCategory that it takes.
    std::string Title;
    /// Its block gets a random yaw in place of the marker's.
    bool RandomRotation = false;
    Handle<Transform> PreviewRoot;

    /// Throws Engine::AssetError when the title names none.
    EnvBlockCategory Category() const;

    /// For designers: stands a random block of its category on the marker.
    void TryPreview();
    void ClearPreview();

    void Describe(Fields& fields) override;

private:
    void Awake() override { ClearPreview(); }
};

} // namespace GameLogic
