#pragma once

#include "ui/Prelude.h"
#include "ui/layer/InputSystem.h"

namespace View
{

/// A tutorial's hold on the player's input: none of it, or a press on one element only.
class TutorialInputCaptureState
{
public:
    explicit TutorialInputCaptureState(InputSystem::Layer layer) : m_layer(layer) {}

    bool IsBlocking() const { return m_isBlocking; }
    void SetBlocking(bool blocking);

    /// Null when nothing is captured.
    RectTransform* CaptureRectTm() const { return m_captureRectTm.Get(); }
    void SetCapture(RectTransform* element);
    /// Since the capture was set.
    bool IsCaptureClicked() const { return m_isCaptureClicked; }

    /// Lets go of everything.
    void Clear();

    /// The event system is off during a capture, so this hands the frame's press or release to the element itself.
    void ForwardPointer();

private:
    void RefreshInputRequirement() const;

    InputSystem::Layer m_layer;
    Handle<RectTransform> m_captureRectTm;
    bool m_isBlocking = false;
    bool m_isCaptureClicked = false;
};

} // namespace View
