/*
 * Flashes an image from a coroutine that polls a flag while the component is enabled. Play stores
 * the settings and raises the flag; FlashOnRequest sees it, runs Flash through delay, entry and
 * exit, and then lowers it. Enabling begins with a hidden image and no request.
 */
#include "ui/animation/ImageFlashEffect.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(ImageFlashEffect);

Engine::Image& ImageFlashEffect::Image() const
{
    return Owner().RequireComponent<Engine::Image>();
}

Engine::CanvasGroup& ImageFlashEffect::CanvasGroup() const
{
    return Owner().GetOrAddComponent<Engine::CanvasGroup>();
}

void ImageFlashEffect::OnEnable()
{
    Show(false);
    m_playRequested = false;
    StartRoutine(FlashOnRequest());
}

void ImageFlashEffect::Play(const Color& color, float entryDuration, float exitDuration, Easing::Function entryEasing,
                            Easing::Function exitEasing, float delay)
{
    // Activation comes before the flag is raised, because OnEnable clears the request.
    Owner().SetActive(true);
    SetColor(color);
    EntryDuration = entryDuration;
    ExitDuration = exitDuration;
    EntryEasing = entryEasing;
    ExitEasing = exitEasing;
    Delay = delay;
    m_playRequested = true;
}

void ImageFlashEffect::SetColor(const Color& color)
{
    Image().SetColor(color);
}

void ImageFlashEffect::SetAlpha(float alpha)
{
    CanvasGroup().SetAlpha(alpha);
}

void ImageFlashEffect::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    Image().SetSprite(std::move(sprite));
}

void ImageFlashEffect::Show(bool shown)
{
    Image().SetEnabled(shown);
    CanvasGroup().SetEnabled(shown);
}

Routine ImageFlashEffect::FlashOnRequest()
{
    while (true)
    {
        if (m_playRequested)
        {
            co_yield Flash();
            m_playRequested = false;
        }
        // Suspends on every pass; without it the idle loop would never give control back.
        co_yield NextFrame{};
    }
}

Routine ImageFlashEffect::Flash()
{
    // Both lambdas read the easing through this at each call, so a Play during the flash takes
    // effect at once.
    const auto enter = [this](float progress) { SetAlpha(Easing::Apply(progress, EntryEasing)); };
    // Runs the easing backwards: a linear progress of 0.25 gives an alpha of 0.75.
    const auto exit = [this](float progress) { SetAlpha(1.0f - Easing::Apply(progress, ExitEasing)); };

    co_yield RealTime::Delay(Delay);
    Show(true);
    co_yield RealTime::CountDown(EntryDuration, enter);
    SetAlpha(1.0f);
    co_yield RealTime::CountDown(ExitDuration, exit);
    SetAlpha(0.0f);
    Notify(EndCallback, *this);
    Show(false);
}

} // namespace View
