/*
 * Resizes an orthographic camera whenever its pixel size changes, so that size times aspect ratio
 * stays constant.
 */
#include "presentation/camera/CameraOrtographicSizeScaler.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace View
{

REGISTER_COMPONENT(CameraOrtographicSizeScaler);

void CameraOrtographicSizeScaler::Describe(Fields& fields)
{
    fields("RefenceAspectRatio", RefenceAspectRatio);
    fields("ReferenceOrtographicSize", ReferenceOrtographicSize);
}

void CameraOrtographicSizeScaler::Awake()
{
    m_camera = &Owner().RequireComponent<Engine::Camera>();
    // Applies the size at once instead of waiting for the next frame.
    Update();
}

void CameraOrtographicSizeScaler::Update()
{
    // With the default fields, an aspect of 4:3 gives 16/9 * 7.68 / (4/3) = 10.24.
    if (std::exchange(m_activePixelSize, m_camera->PixelSize()) != m_camera->PixelSize())
        m_camera->SetOrthographicSize(RefenceAspectRatio * ReferenceOrtographicSize / m_camera->Aspect());
}

} // namespace View
