/*
 * Plays the game by turning the Bot's intents into touches or keys. Act deals first with the
 * screens on which the hero cannot be steered, then asks the Bot, lets the training overrule it,
 * and works the stick or keys and a skill button. PlayUntil repeats this until its condition holds
 * and then lets go of the controls. Steering is spread over several calls, so m_thumbIsDown has to
 * match the touches already sent.
 */
#include "playtest/Pilot.h"

#include "engine/canvas/ScreenPoints.h"
#include "engine/runtime/Screen.h"
#include "menus/frame/MenuSystem.h"
#include "menus/hud/GameplayHud.h"
#include "menus/hud/widgets/SkillButton.h"
#include "menus/powerups/PowerupChoiceCell.h"
#include "menus/tutorials/TutorialSystem.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/views/GameplayView.h"
#include "ui/input/CustomFloatingJoystick.h"
#include "ui/layer/Binder.h"

namespace Playtest
{
namespace
{

using namespace Engine;
using View::MenuContentType;
using View::MenuType;

constexpr double LongestStage = 1800.0;
// Two separate fingers, so that tapping a skill does not disturb the thumb on the stick.
constexpr int Thumb = 0;
constexpr int OtherThumb = 1;

View::GameplayHud& Hud()
{
    return *View::Binder::GameplayHud;
}

Vector2 OnScreen(const Vector3& direction)
{
    // The stick works relative to the camera, so a direction in the world is turned along with it
    // first.
    return FromAbove(View::Binder::GameplayView->GameplayCamera->RotateDirToMatchCameraRandomRotation(direction, true));
}

} // namespace

void Pilot::PlayUntil(std::string_view what, const Tester::Condition& done, const std::function<void()>& watch)
{
    m_tester.WaitUntil(what, done, LongestStage,
                       [&]
                       {
                           if (watch)
                               watch();
                           Act();
                       });
    // Otherwise the last key or thumb would stay down after the wait; the extra frame lets the
    // game take in the release.
    Steer({});
    m_tester.RunFrame();
}

void Pilot::Act()
{
    const GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    if (!room || !View::Binder::InputSystem->InputEnabled() ||
        !(IsOnTop(MenuType::NONE) || IsOnTop(MenuType::TutorialMenu)))
    {
        // Lets go while a menu is on top, so that the hero does not walk on with a stale
        // direction.
        Steer({});
        if (IsOnTop(MenuContentType::PowerupSelectionCeremony))
            ChoosePowerup();
        return;
    }

    if (IsOnTop(MenuType::TutorialMenu) && View::Binder::TutorialSystem->ActiveTutorialId() == "T002")
        return m_tester.TapAt(Screen::SafeArea().Center());
    if (Hud().ContinueButton->IsActiveInHierarchy() && room->CountOpenPortals() == 0)
    {
        m_tester.Look("fallen");
        return m_tester.TryTap("Continue");
    }
    // Damage still lands, but it is made good before each decision.
    if (m_immune && room->MainHero)
        room->MainHero->CurrentHp = room->MainHero->GetMaxHp();
    Intent intent = m_bot.Decide(*room);
    FollowTraining(intent);
    Steer(OnScreen(intent.Move));
    if (intent.Dash)
        UseSkill(0);
    else if (intent.UseSecondSkill)
        UseSkill(1);
}

void Pilot::FollowTraining(Intent& intent) const
{
    const View::TutorialSystem& tutorials = *View::Binder::TutorialSystem;
    if (tutorials.PendingHeroSkillActivation != GameLogic::SkillType::NONE)
    {
        const bool dash = tutorials.PendingHeroSkillActivation == GameLogic::SkillType::Dash;
        // Replaces the whole intent, movement included, so the hero does just what the lesson
        // waits for.
        intent = {.Dash = dash, .UseSecondSkill = !dash};
    }
    else if (IsZero(intent.Move) && !GameLogic::FindActiveGameplay()->HeroTeamHasPerformedAction)
        intent.Move = Axis::Forward;
}

void Pilot::ChoosePowerup()
{
    const auto cards =
        View::Binder::MenuSystem->GetTopmostActiveMenu()->Owner().GetComponentsInChildren<View::PowerupChoiceCell>();
    // Varies the choice without any dice, so the same run chooses the same cards: at frame 100,
    // three cards give index 1.
    const std::size_t choice = m_tester.Frames() % cards.size();
    m_tester.Look(fmt::format("choice-of-{}", cards.size()));
    m_tester.Tap(RectTransform::Of(cards[choice]->Owner()));
}

void Pilot::Steer(Vector2 direction)
{
    m_controls == Controls::Keys ? SteerByKeys(direction) : SteerByStick(direction);
}

void Pilot::SteerByStick(Vector2 direction)
{
    const View::CustomFloatingJoystick& stick = *Hud().VirtualJoystickMove;
    const Rect base = ScreenRectOf(*stick.Background);
    // The game may have shaken the thumb off; it is then lifted, and put down again.
    const bool lifts = m_thumbIsDown && (IsZero(direction) || !stick.PointerHeldDown());
    // A new direction takes two calls: the first puts the thumb down in the centre, the second
    // drags it 0.49 of the width outward, just inside the edge.
    if (lifts)
        Input::InjectTouch({Thumb, base.Center(), TouchPhase::Ended});
    else if (m_thumbIsDown)
        Input::InjectTouch({Thumb, base.Center() + Normalized(direction) * base.width * 0.49f, TouchPhase::Moved});
    else if (!IsZero(direction))
        Input::InjectTouch({Thumb, base.Center(), TouchPhase::Began});
    m_thumbIsDown = !lifts && !IsZero(direction);
}

void Pilot::SteerByKeys(Vector2 direction)
{
    // The sine of 22.5 degrees, which gives eight equal sectors.
    const float threshold = 0.383f * Length(direction);
    // At 10 degrees from the right, the upward share is 0.17 and only D is held; at 45 degrees
    // both shares are 0.71, so W and D are. A zero direction makes both sides 0, which releases
    // all four.
    for (const auto& [key, share] :
         {std::pair{Key::W, direction.y}, {Key::S, -direction.y}, {Key::D, direction.x}, {Key::A, -direction.x}})
    {
        if (Input::KeyHeld(key) != (share > threshold))
            Input::InjectKey(key, share > threshold);
    }
}

void Pilot::UseSkill(std::size_t slot) const
{
    const View::SkillButton& button = *Hud().SkillButtons.at(slot);
    // Doing nothing here lets Act ask for a skill on every frame.
    if (!button.IsReady() || !button.Owner().IsActiveInHierarchy())
        return;
    if (m_controls == Controls::Keys)
        return m_tester.Press(slot == 0 ? Key::LeftShift : Key::E);
    // Down and up need a frame each for the game to see a tap, so time moves on inside this call.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
    {
        Input::InjectTouch({OtherThumb, ScreenRectOf(button.RectTm()).Center(), phase});
        m_tester.RunFrame();
    }
}

} // namespace Playtest
