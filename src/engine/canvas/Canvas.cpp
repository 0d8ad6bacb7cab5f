/*
 * Sizes and places a canvas so that it fills the screen, or the view of a camera if one is set.
 * Only a root canvas is fitted; nested ones take the camera and scale factor from their root.
 * Awake and OnDestroy add it to and remove it from the CanvasSystem, while enabling and disabling
 * show and hide it.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"

namespace Engine
{

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(PointerRaycaster);

void Canvas::ForceUpdateCanvases()
{
    GetSystem<CanvasSystem>().Layout();
}

const Canvas& Canvas::RootCanvas() const
{
    // The search starts at the parent, since from its own object the canvas would find itself and
    // recurse forever.
    const Transform* parent = GetTransform().Parent();
    const Canvas* outer = parent ? parent->Owner().GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

Camera* Canvas::WorldCamera() const
{
    return RootCanvas().m_camera.Get();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    m_camera = camera;
    FitToScreen();
}

float Canvas::ScaleFactor() const
{
    const auto* scaler = RootCanvas().Owner().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1.0f;
}

void Canvas::FitToScreen()
{
    if (!IsRoot())
        return;
    // At 1920x1080 with a scale of 2, the rect becomes 960x540 and the world scale of 2 stretches
    // it back over the screen. The centred pivot lets the position be the middle of the screen.
    const Vector2 screen(Screen::Size());
    const float scale = ScaleFactor();
    GetRect().SetPivot(Vector2(0.5f));
    GetRect().SetSize(screen / scale);

    if (m_camera)
        return StandBefore(*m_camera);
    GetTransform().SetPosition({screen * 0.5f, 0.0f});
    GetTransform().SetRotation({});
    SetWorldScale(scale);
}

void Canvas::Describe(Fields& fields)
{
    fields("Order", m_sortingOrder);
    fields("OverrideSorting", m_overrideSorting);
    fields("Camera", m_camera);
    fields("PlaneDistance", m_planeDistance);
}

void Canvas::Awake()
{
    CanvasElement::Awake();
    GetSystem<CanvasSystem>().Add(*this);
    FitToScreen();
}

void Canvas::OnEnable()
{
    GetSystem<CanvasSystem>().BringToFront(*this);
    ScreenLayer::Show(*this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    ScreenLayer::Hide(*this);
}

void Canvas::OnDestroy()
{
    GetSystem<CanvasSystem>().Remove(*this);
}

void Canvas::Paint(Painter& painter)
{
    // A canvas that does not sort itself adds nothing here.
    if (SortsItself())
        GetSystem<CanvasPainter>().Paint(*this, painter);
}

void Canvas::StandBefore(const Camera& camera)
{
    // Half the height of the view at the plane's distance: 10 units away with a 90 degree field of
    // view gives 10. A rect 1000 high then needs a scale of 0.02, so its size must be set before
    // this call.
    const float halfHeight = camera.IsOrthographic()
                                 ? camera.OrthographicSize()
                                 : m_planeDistance * std::tan(camera.FieldOfView() * 0.5f * Deg2Rad);
    const Transform& eye = camera.GetTransform();
    GetTransform().SetPosition(eye.Position() + eye.Forward() * m_planeDistance);
    GetTransform().SetRotation(eye.Rotation());
    SetWorldScale(2.0f * halfHeight / GetRect().Size().y);
}

void Canvas::SetWorldScale(float scale)
{
    const Transform* parent = GetTransform().Parent();
    // Dividing by the parent's scale makes the result hold in world space; the lower bound avoids
    // a division by zero under a parent scaled to nothing.
    GetTransform().SetLocalScale(scale / (parent ? glm::max(parent->WorldScale(), 1e-6f) : Vector3(1.0f)));
}

} // namespace Engine
