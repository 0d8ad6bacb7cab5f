#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Plays one of the MenuAnimations on its own object, for trying settings out. Wire a button to "Run".
class MenuAnimationDebugger final : public Component
{
public:
    enum class AnimationType
    {
        FadeIn,
        FadeOut,
        RotateAndFadeIn,
        RotateAndFadeOut,
        Scale,
        ScaleAndFadeIn,
        ScaleAndFadeOut,
        ScaleAndRotateAndFadeIn,
        ScaleAndRotateAndFadeOut,
        Translate,
        TranslateAndFadeIn,
        TranslateAndFadeOut,
        TranslateAndScale,
        TranslateAndScaleAndFadeOut,
    };

    AnimationType Type = AnimationType::FadeIn;
    float Duration = 0.2f;
    App::Easing::Function Easing = App::Easing::Function::SMOOTHSTEP;
    Vector3 ScaleStart{1.0f};
    Vector3 ScaleEnd{1.0f};
    Vector2 Translation;
    Vector3 FromRotation;
    Vector3 ToRotation;

    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }
    Engine::CanvasGroup& CanvasGroup() const;

    /// Records the state that every run starts from.
    void Initialize();
    void ResetToOriginalValues();
    void Run();

    void Describe(Fields& fields) override;

private:
    void Awake() override { Initialize(); }
    Routine ChosenAnimation() const;

    Vector2 m_origAnchoredPos;
    Vector3 m_origScale;
    Quaternion m_origRotation;
    float m_origAlpha = 1.0f;
};

} // namespace View
