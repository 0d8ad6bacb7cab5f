#pragma once

#include "ui/Prelude.h"

#include <functional>

namespace View
{

/// Flashes its object's image in and out on real time. Between flashes the image is off.
class ImageFlashEffect final : public Component
{
public:
    std::function<void(ImageFlashEffect&)> EndCallback;

    // Play sets these; each is read when its turn comes.
    float EntryDuration = 0.0f;
    float ExitDuration = 0.0f;
    Easing::Function EntryEasing = Easing::Function::LINEAR;
    Easing::Function ExitEasing = Easing::Function::LINEAR;
    float Delay = 0.0f;

    /// Activates the object. During a flash it changes that flash and does not queue another.
    void Play(const Color& color, float entryDuration, float exitDuration,
              Easing::Function entryEasing = Easing::Function::LINEAR,
              Easing::Function exitEasing = Easing::Function::LINEAR, float delay = 0.0f);
    /// From Play until the flash is over.
    bool PlayRequested() const { return m_playRequested; }

    void SetColor(const Color& color);
    /// Of the canvas group.
    void SetAlpha(float alpha);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);

    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }
    Engine::Image& Image() const;
    Engine::CanvasGroup& CanvasGroup() const;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    void Show(bool shown);
    Routine FlashOnRequest();
    Routine Flash();

    bool m_playRequested = false;
};

} // namespace View
