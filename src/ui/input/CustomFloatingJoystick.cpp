/*
 * Adds to Joystick a base that moves to the press and brightens while held. Pointer up, cancelling
 * and disabling all end in Release, which restores the place and the alpha and clears the input.
 * m_pointerHeldDown keeps out a second press, and drags that arrive after a release.
 */
#include "ui/input/CustomFloatingJoystick.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"

namespace View
{

REGISTER_COMPONENT(CustomFloatingJoystick);

void CustomFloatingJoystick::Describe(Fields& fields)
{
    Joystick::Describe(fields);
    fields("DimmedOutAlpha", m_dimmedOutAlpha);
}

void CustomFloatingJoystick::Awake()
{
    // Nothing is stored yet, so this reads where the base stands now and fixes it as the resting
    // place.
    m_restPosition = BgStartingAnchoredPos();
    Background->Owner().SetActive(true);
    BgCanvas().SetAlpha(m_dimmedOutAlpha);
    DirectionalIndicator().SetEnabled(false);
}

void CustomFloatingJoystick::OnDisable()
{
    // Release dereferences both handles.
    if (m_pointerHeldDown && Background && Knob)
        Release();
}

Engine::Image& CustomFloatingJoystick::DirectionalIndicator()
{
    if (!m_directionalIndicator)
    {
        const Transform* found = Background->GetTransform().FindDescendant("DirectionalIndicator");
        if (!found)
            throw std::logic_error(Background->Owner().Path() + " needs an image named DirectionalIndicator below it.");
        m_directionalIndicator = &found->Owner().RequireComponent<Engine::Image>();
    }
    return *m_directionalIndicator;
}

Engine::CanvasGroup& CustomFloatingJoystick::BgCanvas() const
{
    return Background->Owner().RequireComponent<Engine::CanvasGroup>();
}

void CustomFloatingJoystick::SetDimmedOutAlpha(float alpha)
{
    m_dimmedOutAlpha = alpha;
    BgCanvas().SetAlpha(alpha);
}

void CustomFloatingJoystick::OnPointerDown(const Engine::PointerEvent& event)
{
    // A second finger does not move the base while the first one holds it.
    if (std::exchange(m_pointerHeldDown, true))
        return;
    m_restPosition = BgStartingAnchoredPos();
    Background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.Position));
    BgCanvas().SetAlpha(1.0f);
    Binder::EventBus->PlayerGameplayInput();
    // This calls the virtual OnDrag and so lands in the override below. The base already lies
    // under the pointer, so the pull starts near zero. If a listener cancelled the input just
    // above, the override returns at once.
    Joystick::OnPointerDown(event);
}

void CustomFloatingJoystick::OnDrag(const Engine::PointerEvent& event)
{
    if (!m_pointerHeldDown)
        return;
    Binder::EventBus->PlayerGameplayInput();
    // A tutorial may have answered by cancelling the input.
    if (m_pointerHeldDown)
        Joystick::OnDrag(event);
}

void CustomFloatingJoystick::OnPointerUp(const Engine::PointerEvent&)
{
    // Comes before the event, so listeners find the input already cleared.
    Release();
    Binder::EventBus->PlayerGameplayInput();
}

void CustomFloatingJoystick::Release()
{
    m_pointerHeldDown = false;
    Background->SetAnchoredPosition(BgStartingAnchoredPos());
    BgCanvas().SetAlpha(m_dimmedOutAlpha);
    // The qualified call matters: the virtual one would come back to Release without end.
    Joystick::OnPointerUp({});
}

} // namespace View
