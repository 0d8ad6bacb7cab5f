#pragma once

#include "ui/Prelude.h"

namespace Engine
{
class Graphic;
}

namespace View
{

/// Sends a growing, fading copy of an image or a text out from behind it, on real time. The copy is the target's
/// sibling. Without a target it does nothing.
class PulsatingGraphic final : public Component
{
public:
    // One of the two.
    Handle<Engine::Image> TargetImage;
    Handle<Engine::Text> TargetText;
    bool HideTarget = false;
    float MAX_SCALE = 1.3f;
    float ANIMATION_DURATION = 1.5f;
    float WAIT_BETWEEN_CYCLES = 0.2f;
    Easing::Function EASING = Easing::Function::OUT_CUBIC;
    bool LOOPING = true;
    bool PLAY_ON_AWAKE = true;

    /// From the beginning, within a frame. While it is switched off, the play waits for it.
    void Play();
    void Stop();
    /// Of the target image and of its copy.
    void SetImageSprite(const std::shared_ptr<Engine::Sprite>& sprite);

    void Describe(Fields& fields) override;

private:
    struct Duplicate
    {
        Handle<Engine::Graphic> Graphic;
        Handle<Engine::CanvasGroup> Group;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

    Engine::Graphic* Target() const;
    Engine::Graphic& AddGraphicTo(SceneObject& copy) const;
    void CopyTarget() const;
    void ShowCopy(bool shown) const;
    Routine Pulsate();

    Duplicate m_duplicate;
    RoutineHandle m_masterAnimationRoutine;
    bool m_playQueued = false;
};

} // namespace View
