/*
 * Builds menu animations from one description of what changes and a few timing routines. The
 * functions at the end fill a Change and hand it to Timed when both ends are known, to MoveOver
 * for a move from the rect's current place, or to MoveAt, which turns a speed into a duration for
 * MoveOver. These routines keep their own copy of the Change and call Show with the eased
 * progress, and Show writes just the properties that were given ends. The fade of an image stands
 * apart and writes the colour's alpha itself.
 */
#include "ui/animation/MenuAnimations.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/animation/RealTime.h"

namespace View::MenuAnimations
{
namespace
{

/// The properties that one animation changes, each with its two ends.
class Change
{
public:
    // The rect may be left empty for a pure fade, which touches only the group; moving, scaling
    // and turning need one.
    explicit Change(Target rect = {}) : m_rect(rect) {}

    // clang-format off
    Change& Move(Vector2 from, Vector2 to) { m_position = {from, to}; return *this; }
    Change& Scale(Vector3 from, Vector3 to) { m_scale = {from, to}; return *this; }
    Change& Turn(Vector3 from, Vector3 to) { m_rotation = {from, to}; return *this; }
    // Sets the group together with the alpha ends, so Show can rely on the group whenever m_alpha
    // is set. Both fades use the same field, so the later call wins.
    Change& FadeIn(Group group) { m_group = group; m_alpha = {0.0f, 1.0f}; return *this; }
    Change& FadeOut(Group group) { m_group = group; m_alpha = {1.0f, 0.0f}; return *this; }
    // clang-format on

    RectTransform& Rect() const { return *m_rect; }

    void Show(float eased) const
    {
        if (m_position)
            m_rect->SetAnchoredPosition(m_position->At(eased));
        if (m_scale)
            m_rect->GetTransform().SetLocalScale(m_scale->At(eased));
        // The angles are interpolated and then converted, so a turn from 0 to 360 degrees about
        // one axis is a full turn that stands at 180 halfway.
        if (m_rotation)
            m_rect->GetTransform().SetLocalRotation(Engine::Euler(m_rotation->At(eased)));
        if (m_alpha)
            m_group->SetAlpha(m_alpha->At(eased));
    }

private:
    // Eased values outside 0 to 1 carry past the ends: from 100 to 200, an eased 1.1 gives 210.
    template <typename T>
    struct Ends
    {
        T From;
        T To;

        /// Exact at 1, which interpolating is not.
        T At(float eased) const { return eased == 1.0f ? To : Engine::LerpUnclamped(From, To, eased); }
    };

    Target m_rect;
    Group m_group;
    // An empty optional is skipped by Show, so that property keeps what others set.
    std::optional<Ends<Vector2>> m_position;
    std::optional<Ends<Vector3>> m_scale;
    std::optional<Ends<Vector3>> m_rotation;
    std::optional<Ends<float>> m_alpha;
};

// A countdown that shows nothing. This is a plain function that passes the countdown's routine on.
Routine WaitOut(float delay)
{
    return RealTime::CountDown(delay, [](float) {});
}

// Takes the Change by value, because callers build it as a temporary that is gone before the
// coroutine ends. Nothing is shown until the delay is over, so the properties keep their earlier
// values until then.
Routine Timed(Change change, float duration, Easing::Function easing, float delay = 0.0f)
{
    co_yield WaitOut(delay);
    // Capturing by reference works here because change and easing live in the coroutine's frame as
    // long as the lambda does.
    const auto show = [&](float progress) { change.Show(Easing::Apply(progress, easing)); };
    co_yield RealTime::CountUp(duration, show);
    // Bypasses the easing and makes At return To itself, whatever the last progress was.
    change.Show(1.0f);
}

Routine MoveOver(Change change, Vector2 target, float duration, Easing::Function easing)
{
    // Read inside the routine, which MoveAt creates only after its delay, so a move made during
    // the wait is taken into account. A fade already in the Change is kept and shares the progress
    // of the move.
    change.Move(change.Rect().AnchoredPosition(), target);
    const auto show = [&](float progress) { change.Show(Easing::Apply(progress, easing)); };
    co_yield RealTime::CountDown(duration, show);
    change.Show(1.0f);
}

Routine MoveAt(Change change, Vector2 target, float speed, Easing::Function easing, float delay = 0.0f)
{
    co_yield WaitOut(delay);
    // From (0, 0) to (300, 400) the distance is 500, so a speed of 1000 gives 0.5 seconds. A speed
    // of 0 or less gives a duration of 0 instead of a division by zero or a negative time.
    const float duration = speed > 0.0f ? Distance(change.Rect().AnchoredPosition(), target) / speed : 0.0f;
    co_yield MoveOver(change, target, duration, easing);
}

} // namespace

Routine FadeIn(Group fadeCanvas, float duration, Easing::Function easing)
{
    return Timed(Change().FadeIn(fadeCanvas), duration, easing);
}

Routine FadeIn(Handle<Engine::Image> image, float duration, Easing::Function easing)
{
    // Read once: the fade keeps this red, green and blue and overwrites a colour set meanwhile.
    // The alpha it had is not used, as the fade supplies its own.
    const Color color = image->GetColor();
    const auto show = [&](float progress) { image->SetColor(color.WithAlpha(Easing::Apply(progress, easing))); };
    co_yield RealTime::CountUp(duration, show);
    image->SetColor(color.WithAlpha(1.0f));
}

Routine FadeOut(Group fadeCanvas, float duration, Easing::Function easing)
{
    // Starts from an alpha of 1 whatever the group has now, so a half-transparent group jumps to
    // opaque first.
    return Timed(Change().FadeOut(fadeCanvas), duration, easing);
}

Routine RotateAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                        Vector3 fromRotation, Vector3 toRotation)
{
    return Timed(Change(targetTm).Turn(fromRotation, toRotation).FadeIn(fadeCanvas), duration, easing);
}

Routine RotateAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                         Vector3 fromRotation, Vector3 toRotation)
{
    return Timed(Change(targetTm).Turn(fromRotation, toRotation).FadeOut(fadeCanvas), duration, easing);
}

Routine Scale(Target targetTm, float duration, Easing::Function easing, Vector3 startScale, Vector3 targetScale,
              float delay)
{
    return Timed(Change(targetTm).Scale(startScale, targetScale), duration, easing, delay);
}

Routine ScaleAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing, Vector3 startScale,
                       Vector3 targetScale, float delay)
{
    return Timed(Change(targetTm).Scale(startScale, targetScale).FadeIn(fadeCanvas), duration, easing, delay);
}

Routine ScaleAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing, Vector3 startScale,
                        Vector3 targetScale)
{
    return Timed(Change(targetTm).Scale(startScale, targetScale).FadeOut(fadeCanvas), duration, easing);
}

Routine ScaleAndRotateAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                                Vector3 startScale, Vector3 targetScale, Vector3 fromRotation, Vector3 toRotation)
{
    return Timed(Change(targetTm).Scale(startScale, targetScale).Turn(fromRotation, toRotation).FadeIn(fadeCanvas),
                 duration, easing);
}

Routine ScaleAndRotateAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                                 Vector3 startScale, Vector3 targetScale, Vector3 fromRotation, Vector3 toRotation)
{
    return Timed(Change(targetTm).Scale(startScale, targetScale).Turn(fromRotation, toRotation).FadeOut(fadeCanvas),
                 duration, easing);
}

Routine Translate(Target targetTm, float duration, Vector2 translation, Easing::Function easing, Vector2 startPosition)
{
    // The end is the start plus the translation: (0, -50) moved by (0, 50) ends at (0, 0). The
    // rect's current position plays no part.
    return Timed(Change(targetTm).Move(startPosition, startPosition + translation), duration, easing);
}

Routine TranslateAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Vector2 translation,
                           Easing::Function easing, Vector2 startPosition)
{
    return Timed(Change(targetTm).Move(startPosition, startPosition + translation).FadeIn(fadeCanvas), duration,
                 easing);
}

Routine TranslateAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Vector2 translation,
                            Easing::Function easing, Vector2 startPosition)
{
    return Timed(Change(targetTm).Move(startPosition, startPosition + translation).FadeOut(fadeCanvas), duration,
                 easing);
}

Routine TranslateAndScale(Target targetTm, float duration, Easing::Function easing, Vector2 startPosition,
                          Vector2 translation, Vector3 startScale, Vector3 targetScale)
{
    return Timed(Change(targetTm).Move(startPosition, startPosition + translation).Scale(startScale, targetScale),
                 duration, easing);
}

Routine TranslateAndScaleAndFadeOut(Target targetTm, Group fadeCanvas, float duration, Easing::Function easing,
                                    Vector2 startPosition, Vector2 translation, Vector3 startScale, Vector3 targetScale)
{
    Change change(targetTm);
    change.Move(startPosition, startPosition + translation).Scale(startScale, targetScale).FadeOut(fadeCanvas);
    // Timed copies the Change, so the local may go when this function returns.
    return Timed(change, duration, easing);
}

Routine Translate(Target targetTm, float speed, Vector2 targetPosition)
{
    // With linear easing the speed is constant on the way; with another easing, MoveAt's speed is
    // only the average.
    return MoveAt(Change(targetTm), targetPosition, speed, Easing::Function::LINEAR);
}

Routine TranslateAndFadeIn(Target targetTm, Group fadeCanvas, float speed, Vector2 targetPosition,
                           Easing::Function easing, float delay)
{
    // The fade lasts as long as the move, so it depends on the distance. A rect already at the
    // target gives both a duration of 0.
    return MoveAt(Change(targetTm).FadeIn(fadeCanvas), targetPosition, speed, easing, delay);
}

Routine TranslateAndFadeIn(Target targetTm, Group fadeCanvas, float duration, Vector2 targetPosition,
                           Easing::Function easing)
{
    return MoveOver(Change(targetTm).FadeIn(fadeCanvas), targetPosition, duration, easing);
}

Routine TranslateAndFadeOut(Target targetTm, Group fadeCanvas, float speed, Vector2 targetPosition,
                            Easing::Function easing)
{
    return MoveAt(Change(targetTm).FadeOut(fadeCanvas), targetPosition, speed, easing);
}

} // namespace View::MenuAnimations
