/*
 * Carries camera settings as plain data without any logic; its float fields start at 0 and its
 * flag at false.
 */
#pragma once

#include "core/Prelude.h"

namespace View
{

struct GameplayCameraParameters
{
    /// Euler angles.
    Vector3 CameraRotation;
    float CameraOffsetY = 0.0f;
    float CameraFov = 0.0f;
    float CameraSpeed = 0.0f;
    float CameraForwardOffset = 0.0f;
    bool CameraGameplayBoundsVisualized = false;
    float CameraGameplayBoundsConstriction = 0.0f;
};

} // namespace View
