/*
 * Steers an arrow around an ellipse near the screen's edge toward a target out of view. Initialize
 * sets target and colours but leaves the arrow invisible; Refresh then decides from the target's
 * screen position whether to show it, and must be called repeatedly to follow it. Clear drops the
 * target and deactivates the cell.
 */
#include "menus/hud/widgets/OobMarkerCell.h"

#include "campaign/arena/EnvBlock.h"
#include "core/math/MathUtil.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "presentation/characters/CharacterView.h"
#include "presentation/views/CollectibleView.h"

namespace View
{
namespace
{

/// The half axes of the ellipse that markers run on, as a share of the screen.
constexpr float PathReach = 0.46f;
/// A target counts as in view up to this squared multiple of the ellipse.
constexpr float InViewLimit = 1.25f;
constexpr float TargetHeight = 0.5f;

} // namespace

REGISTER_COMPONENT(OobMarkerCell);

void OobMarkerCell::Describe(Fields& fields)
{
    fields("Outline", Outline);
    fields("Solid", Solid);
    fields("Gradient", Gradient);
}

void OobMarkerCell::Initialize(const GameLogic::EnvBlock& portalBlock)
{
    PointAt(portalBlock, Friendly);
}

void OobMarkerCell::Initialize(const CharacterView& character)
{
    PointAt(character, Hostile);
}

void OobMarkerCell::Initialize(const CollectibleView& collectible)
{
    PointAt(collectible, Friendly);
}

void OobMarkerCell::PointAt(const Component& target, const Palette& palette)
{
    // The target's address is also what the HUD compares when it releases markers.
    m_target = &target;
    Outline->SetColor(palette.Outline);
    Solid->SetColor(palette.Solid);
    Gradient->SetColor(palette.Gradient);
    SetVisibility(false, true);
    Owner().SetActive(true);
}

void OobMarkerCell::Clear()
{
    m_target = nullptr;
    SetVisibility(false, true);
    Owner().SetActive(false);
}

bool OobMarkerCell::ShouldBeVisible() const
{
    // The cast gives null for other targets and for none, so both fall through to the last check.
    if (const auto* block = dynamic_cast<const GameLogic::EnvBlock*>(Target()))
        return block->IsPortal && block->GetPortal() && block->GetPortal()->IsOpen();
    return Target() != nullptr;
}

void OobMarkerCell::Refresh(const Engine::Camera& worldCamera, const Engine::Camera& menuCamera)
{
    if (!ShouldBeVisible())
    {
        // The target is kept, so the arrow can appear once a closed portal opens.
        SetVisibility(false);
        return;
    }

    const Vector2 screen = Engine::Screen::Size();
    const Vector2 center = screen * 0.5f;
    const Vector2 halfAxes = screen * PathReach;
    const Vector3 target = m_target->GetTransform().Position() + Axis::Up * TargetHeight;
    const Vector2 offset = Vector2(worldCamera.WorldToScreenPoint(target)) - center;
    // Dividing by the half axes turns the ellipse into a unit circle. On a 1920 wide screen the
    // horizontal half axis is 883, and the arrow appears beyond 883 * sqrt(1.25), about 987 pixels
    // from the center, just past the edge at 960.
    SetVisibility(SqrLength(offset / halfAxes) > InViewLimit);
    if (!m_isVisible)
        return;

    // Measured from straight up, as the arrow is drawn, so it serves directly as the rotation
    // below.
    const float angle = Engine::SignedAngle(Vector2(0.0f, 1.0f), Normalized(offset));
    const Vector2 onPath =
        App::MathUtil::SampleEllipseEdgePoint(angle + 90.0f, center.x, center.y, halfAxes.x, halfAxes.y);
    const RectTransform& root = RectTransform::Of(GetTransform().Parent()->Owner());
    // The anchored position is relative to the parent, hence the conversion into the parent's
    // rectangle.
    RectTransform::Of(Owner()).SetAnchoredPosition(
        ScreenPointToLocalPoint(root, onPath, &menuCamera).value_or(Vector2()));
    GetTransform().SetLocalRotation(Engine::Euler(0.0f, 0.0f, angle));
}

void OobMarkerCell::SetVisibility(bool visible, bool forced)
{
    // Skips the layers when nothing changes. Forcing is for cells whose layers may not match the
    // flag yet.
    if (std::exchange(m_isVisible, visible) == visible && !forced)
        return;
    for (Engine::Image* layer : {&*Outline, &*Solid, &*Gradient})
        layer->SetEnabled(visible);
}

} // namespace View
