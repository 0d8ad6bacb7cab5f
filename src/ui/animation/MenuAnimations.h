#pragma once

#include "ui/Prelude.h"

/// Fades, moves, scalings and turns on real time. Each routine shows its start in its first step and ends on its exact
/// end values. Positions are anchored, scales and Euler angles local; nothing is clamped, so easings may overshoot.
namespace View::MenuAnimations
{

using Target = Handle<RectTransform>;
using Group = Handle<Engine::CanvasGroup>;

Routine FadeIn(Group fadeCanvas, float duration, Easing::Function easing);
Routine FadeIn(Handle<Engine::Image> image, float duration, Easing::Function easing);
Routine FadeOut(Group fadeCanvas, float duration, Easing::Function easing);

Routine RotateAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                        Vector3 fromRotation, Vector3 toRotation);
Routine RotateAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                         Vector3 fromRotation, Vector3 toRotation);

Routine Scale(Target targetTm, float duration, Easing::Function easing, Vector3 startScale, Vector3 targetScale,
              float delay = 0.0f);
Routine ScaleAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing, Vector3 startScale,
                       Vector3 targetScale, float delay = 0.0f);
Routine ScaleAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing, Vector3 startScale,
                        Vector3 targetScale);
Routine ScaleAndRotateAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                                Vector3 startScale, Vector3 targetScale, Vector3 fromRotation, Vector3 toRotation);
Routine ScaleAndRotateAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                                 Vector3 startScale, Vector3 targetScale, Vector3 fromRotation, Vector3 toRotation);

// By `translation`, from a given start.
Routine Translate(Target targetTm, float duration, Vector2 translation, Easing::Function easing, Vector2 startPosition);
Routine TranslateAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Vector2 translation,
                           Easing::Function easing, Vector2 startPosition);
Routine TranslateAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Vector2 translation,
                            Easing::Function easing, Vector2 startPosition);
Routine TranslateAndScale(Target targetTm, float duration, Easing::Function easing, Vector2 startPosition,
                          Vector2 translation, Vector3 startScale, Vector3 targetScale);
Routine TranslateAndScaleAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                                    Vector2 startPosition, Vector2 translation, Vector3 startScale,
                                    Vector3 targetScale);

// To `targetPosition`, from wherever the rect is. Speeds are units a second. Mind that the delay alone tells the
// fade-in by speed from the one by duration.
Routine Translate(Target targetTm, float speed, Vector2 targetPosition);
Routine TranslateAndFadeIn(Target targetTm, Group fadeCanvas, float speed, Vector2 targetPosition,
                           Easing::Function easing, float delay);
Routine TranslateAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Vector2 targetPosition,
                           Easing::Function easing);
Routine TranslateAndFadeOut(Target targetTm, Group fadeCanvas, float speed, Vector2 targetPosition,
                            Easing::Function easing);

} // namespace View::MenuAnimations
