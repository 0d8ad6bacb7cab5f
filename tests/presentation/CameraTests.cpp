/*
 * Checks where the game camera settles, how it is limited and shaken, what light it hands to the
 * shaders, and how the menu scene films its heroes. The gameplay tests go through Rig, the camera
 * of the current mirror, and either let it follow the hero or initialize it with a turn and a room
 * of their own. The menu tests build a scene by themselves and use the active character of the
 * profile.
 */
#include "campaign/heroes/CharacterInstance.h"
#include "engine/canvas/pointers/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/resources/Shader.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/preview/CharacterMenuCamera.h"
#include "presentation/preview/MenuAvatarScene.h"
#include "support/GameplayViewTest.h"

namespace
{

using namespace View;

class CameraTest : public GameplayViewTest
{
protected:
    static GameplayCamera& Rig() { return *Mirror().GameplayCamera; }
};

TEST_F(CameraTest, ItCentresTheHeroFromAHeightThatSuitsTheScreen)
{
    EnterRoom();
    // A wide screen is served from 34 units up, a tall one from 50.
    for (const auto& [size, height] : {std::pair{Engine::Vector2Int(1280, 720), 34.0f}, {{720, 1280}, 50.0f}})
    {
        m_host.Size = size;
        // The camera changes its height only while it has somewhere to go.
        Hero().GetTransform().SetPosition(Hero().Position() + Axis::Right);
        // Long enough for the camera to come to rest, since both checks are about where it ends
        // up. The middle of the viewport is 0.5 on each axis.
        RunSeconds(6.0);
        const Vector3 seen = Rig().Camera->WorldToViewportPoint(Hero().Position());
        EXPECT_LT(Distance(Vector2(seen), Vector2(0.5f)), 0.01f);
        EXPECT_NEAR(Rig().GetTransform().Position().y, height, 0.2f);
    }
}

TEST_F(CameraTest, TheWiderMarginLiesAcrossTheScreenHoweverTheRoomIsTurned)
{
    const Bounds room = Bounds::FromCenterSize({}, {40, 0, 40});
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
    {
        Rig().Initialize(yaw, room);
        // The corner is turned with the room, limited, and turned back by the call with true. The
        // four turns must therefore all give the same point.
        const Vector3 corner = Rig().RotateDirToMatchCameraRandomRotation({99, 3, 99});
        const Vector3 onScreen = Rig().RotateDirToMatchCameraRandomRotation(Rig().LimitToGameplayBounds(corner), true);
        // Half the room is 20, so the margins are 12.5 across the screen and 5.776 along it. The
        // height passes through unchanged.
        EXPECT_LT(Distance(onScreen, Vector3(7.5f, 3.0f, 14.224f)), 0.01f) << yaw;
    }
    // Half of this room is 5, less than the margins, so no range is left and the camera stays at
    // the centre.
    Rig().Initialize(0.0f, Bounds::FromCenterSize({2, 0, 1}, {10, 0, 10}));
    EXPECT_EQ(Rig().LimitToGameplayBounds({9, 0, 9}), Vector3(2, 0, 1));
}

TEST_F(CameraTest, TheMoodReachesTheShadersWithTheSunTurnedLikeTheRoom)
{
    EnterRoom();
    App::Binder::RuntimeTweakables->DirectionalLightOrientation = Axis::Forward;
    // A quarter turn about the vertical takes forward to right, which is the direction expected
    // below.
    Rig().Initialize(90.0f, Room().GameplayBounds());
    RunFrames();
    Engine::Graphics::MeasureFrame();
    const auto global = [](const char* name) { return Vector3(*Engine::Shader::Globals().Find(name)); };
    EXPECT_LT(Distance(global("_DirectionalLightOrientation"), Axis::Right), 1e-4f);
    EXPECT_LT(Distance(global("_HeroLightWorldPos"), Hero().Position() + Axis::Up * 3.0f), 0.05f);
}

TEST_F(CameraTest, AWeakShakeDoesNotCutAStrongOneShort)
{
    EnterRoom();
    const Transform& shaken = Rig().CameraShake->GetTransform();
    Rig().Shake(CameraShakePreset::OnHitByDashAttack);
    RunFrames();
    // Comes one frame after the strong shake. If it took over, the camera would already be at rest
    // after 0.2 s.
    Rig().Shake(CameraShakePreset::OnHitPlasma);
    RunSeconds(0.2);
    EXPECT_NE(shaken.LocalPosition(), Vector3());
    RunSeconds(0.5);
    EXPECT_EQ(shaken.LocalPosition(), Vector3());

    // By itself the weak one does move the camera, so the check above did not pass merely because
    // it does nothing.
    Rig().Shake(CameraShakePreset::OnHitPlasma);
    RunFrames(2);
    EXPECT_NE(shaken.LocalPosition(), Vector3());
}

class MenuAvatarTest : public GameplayViewTest
{
protected:
    // Members are set up after the base fixture, so the engine and the profile are ready when the
    // scene is created.
    MenuAvatarScene& m_scene = Engine::CreateObject("MenuAvatarScene").AddComponent<MenuAvatarScene>();
    const GameLogic::CharacterInstance& m_hero = Profile().Characters.ActiveCharacter();
};

TEST_F(MenuAvatarTest, ItKeepsItsViewsBetweenShowsAndFilmsOnlyOnceShown)
{
    EXPECT_FALSE(m_scene.CharacterMenuCamera().RenderTexture());
    EXPECT_TRUE(Engine::Camera::All().empty());
    m_scene.Show(m_hero);
    const CharacterView* first = m_scene.CharacterViews()[0];
    EXPECT_TRUE(m_scene.CharacterMenuCamera().RenderTexture());

    // Growing to three must keep the first view rather than build it anew.
    m_scene.Show(std::vector(3, m_hero));
    EXPECT_EQ(m_scene.CharacterViews()[0], first);
    EXPECT_EQ(m_scene.CharacterViews()[2]->GetTransform().LocalPosition(), Vector3(-0.8f, 0, 0));
    m_scene.Show(std::vector(2, m_hero));
    // The slot remains and is empty, so callers have to expect null in it.
    EXPECT_EQ(m_scene.CharacterViews()[2], nullptr);
}

TEST_F(MenuAvatarTest, AFlickIsCappedAndCoastsToAStop)
{
    m_scene.OnDrag({.Delta = {200, 0}});
    RunFrames();
    // The drag turns the scene backwards, and 325 is 35 degrees short of a full circle: that is as
    // far as one frame may go.
    EXPECT_NEAR(m_scene.RotationRoot().EulerAngles().y, 325.0f, 0.01f);
    RunSeconds(3.0);
    const Quaternion atRest = m_scene.RotationRoot().Rotation();
    RunFrames();
    // Comparing two frames in a row shows a real stop and not an endless slow drift.
    EXPECT_EQ(m_scene.RotationRoot().Rotation(), atRest);
}

} // namespace
