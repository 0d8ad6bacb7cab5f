/*
 * Starts the shared screen effect's fades with durations read from the tweakables at the moment of
 * the call, so a changed setting applies from the next fade on. The returned handle is the
 * effect's own and may be empty when there is nothing to fade.
 */
#include "presentation/flow/ScreenFades.h"

#include "core/layers/Binder.h"
#include "core/layers/IAppContext.h"
#include "core/settings/RuntimeTweakables.h"
#include "presentation/flow/ScreenTransitionEffect.h"
#include "ui/layer/Binder.h"
#include "ui/splash/Splash.h"

namespace View::ScreenFades
{

RoutineHandle ToBlack()
{
    return Binder::ScreenTransitionEffect->FadeToBlackRoutine(
        App::Binder::RuntimeTweakables->FullscreenFadeToBlackDuration);
}

RoutineHandle FromBlack()
{
    return Binder::ScreenTransitionEffect->FadeFromBlackRoutine(
        App::Binder::RuntimeTweakables->FullscreenFadeFromBlackDuration);
}

RoutineHandle FromSplash()
{
    // One duration drives both fades, so the splash and the black end together.
    const float seconds = App::Binder::RuntimeTweakables->FullscreenFadeFromBlackDurationGameStart;
    App::Binder::AppContext->GetSplash()->AnimateToTransparent(seconds);
    return Binder::ScreenTransitionEffect->FadeFromBlackRoutine(seconds);
}

} // namespace View::ScreenFades
