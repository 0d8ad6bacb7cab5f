#pragma once

#include "engine/canvas/pointers/PointerEvent.h"
#include "gameplay/characters/Character.h"
#include "ui/Prelude.h"

namespace View
{

class DotProgressBar;
class GameplayHud;

/// Starts one of the hero's skills, and shows its cooldown as a ring and its charges as dots. With manual targeting,
/// a tap starts the skill and a drag aims it through the HUD's skill stick.
class SkillButton final : public Component, public Engine::IPointerPressHandler, public Engine::IDragHandler
{
public:
    static constexpr Color LoadingColor = Color::FromBytes(0, 213, 255);
    static constexpr Color ReadyColor = Color::FromBytes(252, 197, 1);

    Handle<Engine::Button> Button;
    Handle<Engine::Image> Icon;
    // These three may be left out.
    Handle<Engine::Image> ProgressBar;
    Handle<SceneObject> ReadyFx;
    Handle<DotProgressBar> Charges;

    /// The character must own the skill. Null makes it a button that is never ready.
    void Initialize(GameLogic::Character* character, GameLogic::SkillType skillType, GameplayHud& hud,
                    bool manualTargeting);
    void Refresh(float dt);
    void SetReadyState(bool ready, bool forceSet = false);
    void RefreshProgress(float v, float dt) const;

    /// Null also once he has left the room.
    GameLogic::Character* Character() const { return m_character.Get(); }
    GameLogic::SkillType SkillType() const { return m_skillType; }
    bool IsReady() const { return m_isReady; }
    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

    void OnClick();
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    void Describe(Fields& fields) override;

private:
    bool IsStillATap() const;

    GameLogic::CharacterRef m_character;
    GameLogic::SkillType m_skillType{};
    Handle<GameplayHud> m_hud;
    float m_joystickPointerDownTime = 0.0f;
    bool m_manualTargeting = false;
    bool m_isReady = false;
};

} // namespace View
