/*
 * Walks the objects below a canvas depth first and lists the graphics to draw or to point at,
 * parents before children. Collect first gathers what the ancestors hand down, then Visit gives
 * each child its own copy of that state, so siblings do not affect one another. Masks are referred
 * to by their index in a list, which holds until the next Collect clears it.
 */
#include "engine/canvas/CanvasWalk.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/runtime/Screen.h"

namespace Engine
{
namespace
{

// Half a step of an 8-bit channel, about 0.002. An alpha no higher than this counts as invisible.
constexpr float FaintestAlpha = 0.5f / 255.0f;

Matrix4 Shifted(Vector2 offset, float scale = 1.0f)
{
    return ComposeMatrix({offset, 0.0f}, {}, Vector3(scale));
}

} // namespace

struct CanvasWalk::Parts
{
    Graphic* Drawn = nullptr;
    const Mask* Masking = nullptr;
    bool HasEffects = false;
    bool StartsOtherCanvas = false;
};

std::span<const CanvasWalk::Found> CanvasWalk::Collect(const Canvas& canvas, Purpose purpose)
{
    m_canvas = &canvas;
    m_root = &canvas.RootCanvas();
    m_purpose = purpose;
    m_found.clear();
    m_masks.clear();
    Visit(canvas.GetTransform(), StateAbove(canvas.GetTransform()));
    return m_found;
}

// Recurses up to the root, then applies the ancestors on the way back down. The object itself is
// left out, since Visit enters it.
CanvasWalk::Inherited CanvasWalk::StateAbove(const Transform& transform)
{
    // The root's pivot sits at the middle of the screen: at 1920 by 1080 and a scale of 2, the
    // point (100, 0) lands on pixel (1160, 540).
    if (&transform == &m_root->GetTransform())
        return {.ToScreen = Shifted(Vector2(Screen::Size()) * 0.5f, m_root->ScaleFactor())};
    Inherited state = StateAbove(*transform.Parent());
    ApplyMask(Enter(*transform.Parent(), state), state);
    return state;
}

void CanvasWalk::Visit(const Transform& transform, Inherited state)
{
    const Parts parts = Enter(transform, state);
    const Placement where = Placement::From(state.ToScreen);
    const bool matters = m_purpose == Purpose::Drawing ? state.Tint.a > FaintestAlpha : state.BlocksRaycasts;
    // Ends the whole branch, not just this object. A nested canvas that sorts itself is left to
    // its own Collect.
    if (!matters || !state.Shown || parts.StartsOtherCanvas || where.IsFlat())
        return;

    if (IsWanted(parts, state))
        m_found.push_back({parts.Drawn, where, state.Tint, state.Look, parts.HasEffects, state.Mask});
    // Comes after the object's own graphic is stored, so a mask cuts its children but not itself.
    ApplyMask(parts, state);
    for (const Transform* child : transform.Children())
    {
        if (child->Owner().IsActiveSelf())
            Visit(*child, state);
    }
}

// Local poses are chained from the root's place on the screen. World matrices would lose precision far from the
// origin, and would lag behind a camera that has just moved.
CanvasWalk::Parts CanvasWalk::Enter(const Transform& transform, Inherited& state) const
{
    if (&transform != &m_root->GetTransform())
        state.ToScreen *= ComposeMatrix(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());

    Parts parts;
    for (const auto& component : transform.Owner().Components())
    {
        if (&component->GetComponentType() == &ComponentTypeOf<RectTransform>())
            continue;
        if (auto* element = dynamic_cast<CanvasElement*>(component.get()))
            Absorb(*element, parts, state);
    }
    // Runs after the components, because a button may be its own face and is known only once
    // absorbed. When pointing, no button is recorded and nothing shifts.
    if (state.NearestButton && &state.NearestButton->Face() == &transform)
        state.ToScreen *= Shifted(state.NearestButton->CurrentLook().Offset);
    return parts;
}

void CanvasWalk::Absorb(CanvasElement& element, Parts& parts, Inherited& state) const
{
    using Role = CanvasElement::Role;
    const Role role = element.GetRole();
    // Canvases and raycasters come before the check for disabled elements, because a disabled one
    // still counts: it hides the tree, or turns pointing off below.
    if (role == Role::Canvas)
    {
        state.Shown &= element.IsEnabled();
        parts.StartsOtherCanvas = &element != m_canvas && static_cast<Canvas&>(element).SortsItself();
    }
    else if (role == Role::Raycaster)
        state.HasRaycaster = element.IsEnabled();
    if (!element.IsEnabled())
        return;

    switch (role)
    {
    case Role::Group:
        state.Tint.a *= static_cast<CanvasGroup&>(element).Alpha();
        state.BlocksRaycasts &= static_cast<CanvasGroup&>(element).BlocksRaycasts();
        break;
    case Role::Mask: parts.Masking = &static_cast<Mask&>(element); break;
    case Role::Graphic: parts.Drawn = &static_cast<Graphic&>(element); break;
    case Role::Effect: parts.HasEffects = true; break;
    case Role::Button: ApplyLook(static_cast<Button&>(element), state); break;
    default: break;
    }
}

void CanvasWalk::ApplyLook(const Button& button, Inherited& state) const
{
    if (m_purpose != Purpose::Drawing)
        return;
    const ButtonLook& look = button.CurrentLook();
    state.NearestButton = &button;
    state.Tint = state.Tint * look.Tint;
    // Scales about the rectangle's centre. With the centre at x = 50 and a scale of 0.9 the shift
    // is 5, and 5 + 0.9 * 50 leaves the centre at 50.
    state.ToScreen *= Shifted(button.GetRect().LocalRect().Center() * (1.0f - look.Scale), look.Scale);
    if (look.Look)
        state.Look = look.Look.get();
}

void CanvasWalk::ApplyMask(const Parts& parts, Inherited& state)
{
    if (!parts.Masking)
        return;
    const Placement where = Placement::From(state.ToScreen);
    const Rect area = parts.Masking->GetRect().LocalRect();
    const Vector2 min = where.ToScreen(area.Min());
    const Vector2 max = where.ToScreen(area.Max());
    // Negative when the plane is mirrored, which would otherwise turn the edge normals outward.
    const float handedness = Sign(Cross(where.X, where.Y));
    const Vector2 rightward = Vector2(where.Y.y, -where.Y.x) * handedness;
    const Vector2 upward = Vector2(-where.X.y, where.X.x) * handedness;

    m_masks.push_back({{{{min, rightward}, {min, upward}, {max, -rightward}, {max, -upward}}}, state.Mask});
    state.Mask = static_cast<int>(m_masks.size()) - 1;
}

bool CanvasWalk::IsWanted(const Parts& parts, const Inherited& state) const
{
    if (!parts.Drawn)
        return false;
    if (m_purpose == Purpose::Pointing)
        return state.HasRaycaster && parts.Drawn->IsRaycastTarget();
    // A transparent graphic is kept when it has effects, since they may still draw something.
    const bool hasInk = parts.Drawn->GetColor().a > FaintestAlpha || parts.HasEffects;
    return hasInk && (!parts.Masking || parts.Masking->ShowsGraphic());
}

} // namespace Engine
