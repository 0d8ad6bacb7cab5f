/*
 * Photographs things in the scene with one camera under the light of a mood. FromGameCamera and
 * CloseUp only work out an angle, a distance and a field of view; Shoot then places the camera,
 * turns the sun, renders and reads the pixels back. The camera keeps its pose and shader values
 * between calls, so the lamp stays where PlaceHero last put it, and TrianglesInView needs a
 * picture to have been taken first.
 */
#include "gallery/Studio.h"

#include "content/visuals/ConfigMoods.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Gallery
{
namespace
{

using namespace Engine;

/// Pictures are drawn this many times too large, which stands in for a graphics card's anti-aliasing.
constexpr int Oversampling = 2;
constexpr float CloseUpFieldOfView = 20.0f;
constexpr float CloseUpMargin = 1.12f;

constexpr std::string_view CaveFloor = R"({"Model": {"Material": "Materials/Ground",
    "Shapes": {"Ground": {"Size": 120, "Colors": ["caveFloorDark", "caveFloor"]}}}})";
constexpr std::string_view CanyonFloor = R"({"Model": {"Material": "Materials/Ground",
    "Shapes": {"Ground": {"Size": 120, "Colors": ["sandDark", "sand"]}}}})";

const View::MoodTemplate& ValuesOf(GameLogic::MoodType mood)
{
    return *Config::ConfigMoods::GetMoodTemplate(mood);
}

// The sun's direction and the lamp's position are left out, as they change between pictures; Shoot
// and PlaceHero set them.
void Light(ShaderValues& values, const View::MoodTemplate& mood)
{
    values.SetColor("_AmbientLightColor", mood.AmbientLightColor);
    values.SetFloat("_DirectionalLightIntensity", mood.DirectionaLightIntensity);
    values.SetColor("_DirectionalLightColor", mood.DirectionalLightColor);
    values.SetFloat("_HeroLightIntensity", mood.HeroLightIntensity);
    values.SetColor("_HeroLightColor", mood.HeroLightColor);
    values.SetFloat("_HeroLightRange", mood.HeroLightRange);
    values.SetColor("_VerticalFogColor", mood.VerticalFogColor);
    values.SetVector("_VerticalFogRamp", {mood.VerticalFogRamp, 0.0f, 0.0f});
}

// Measured along the line of sight: 10 units up and pitched down by 30 degrees gives 10 / 0.5 =
// 20. The pitch must not be 0.
float DistanceToGround(const View::GameplayCameraParameters& camera)
{
    return camera.CameraOffsetY / std::sin(camera.CameraRotation.x * Deg2Rad);
}

float HalfTangent(float fieldOfView)
{
    return std::tan(fieldOfView * 0.5f * Deg2Rad);
}

} // namespace

Studio::Studio(GameLogic::MoodType mood)
    : m_mood(mood),
      m_root(CreateObject("Studio")),
      m_camera(CreateObject("Camera", &m_root.GetTransform()).AddComponent<Camera>())
{
    m_camera.SetEnabled(false);
    m_camera.SetBackgroundColor(ValuesOf(mood).VerticalFogColor);
    Light(m_camera.Values(), ValuesOf(mood));
    PlaceHero({});
}

Studio::~Studio()
{
    DestroyImmediate(m_root);
}

// The floor sinks only if more than a quarter of the subject's height lies below y = 0. A subject
// from -1 to 1 has its centre at 0, under 0.5, and gets a floor at -1.01; one from -0.2 to 1.8 has
// it at 0.8 and gets a floor at -0.01.
void Studio::LayFloorUnder(const Bounds& subject)
{
    const std::string_view floor = m_mood == GameLogic::MoodType::Canyon01 ? CanyonFloor : CaveFloor;
    // What dips a little into the ground is meant to; what hangs round its origin is meant to fly.
    const float height = subject.Center().y < subject.Size().y * 0.25f ? std::min(subject.Min.y, 0.0f) : 0.0f;
    Instantiate(ParseTemplate(floor, "Floor"), Axis::Up * (height - 0.01f), {}, &m_root.GetTransform());
}

void Studio::PlaceHero(const Vector3& position)
{
    m_camera.Values().SetVector("_HeroLightWorldPos", {position + Axis::Up * ValuesOf(m_mood).HeroLightOffset, 0.0f});
}

Card::Picture Studio::FromGameCamera(const Vector3& target, float yaw, Vector2Int size, int screenHeight)
{
    const App::RuntimeTweakables tuning;
    const View::GameplayCameraParameters& camera = size.x < size.y ? tuning.CameraPortrait : tuning.CameraLandscape;
    // The tangent is scaled, not the angle, which shows the middle of the game's screen at an
    // unchanged scale. A picture 180 pixels high for a screen of 720 covers a quarter of the
    // tangent; a smaller screenHeight widens the view and shrinks the subject.
    const float share = static_cast<float>(size.y) / static_cast<float>(screenHeight);
    const float fieldOfView = 2.0f * std::atan(HalfTangent(camera.CameraFov) * share) * Rad2Deg;
    return Shoot(target, Euler(camera.CameraRotation + Axis::Up * yaw), DistanceToGround(camera), fieldOfView, size);
}

Card::Picture Studio::CloseUp(const Bounds& subject, float pitch, float yaw, Vector2Int size)
{
    const Quaternion rotation = Euler(pitch, yaw, 0.0f);
    // In the camera's axes, x and y are the half sizes that must fit the picture and z is the half
    // depth.
    const Vector3 seen = subject.Transformed(glm::mat4_cast(Inverse(rotation))).Extents();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float halfHeight = std::max({seen.y, seen.x / aspect, 0.05f}) * CloseUpMargin;
    // The second limit keeps the camera clear of deep subjects: at 1.5 times the half depth, the
    // nearest point is a third of the distance away, beyond the near plane that Shoot puts at a
    // fifth.
    const float distance = std::max(halfHeight / HalfTangent(CloseUpFieldOfView), seen.z * 1.5f);
    return Shoot(subject.Center(), rotation, distance, CloseUpFieldOfView, size);
}

int Studio::TrianglesInView()
{
    // Only the screen's frame is measured, so the camera stands in for the screen's for a moment.
    m_camera.SetTargetTexture(nullptr);
    m_camera.SetEnabled(true);
    const int triangles = Graphics::MeasureFrame().WorldTriangles;
    m_camera.SetEnabled(false);
    return triangles;
}

float Studio::PixelsPerUnit(int screenHeight)
{
    const View::GameplayCameraParameters camera = App::RuntimeTweakables().CameraLandscape;
    return static_cast<float>(screenHeight) / (2.0f * DistanceToGround(camera) * HalfTangent(camera.CameraFov));
}

Card::Picture Studio::Shoot(const Vector3& target, const Quaternion& rotation, float distance, float fieldOfView,
                            Vector2Int size)
{
    m_camera.GetTransform().SetLocalPose(target - rotation * Axis::Forward * distance, rotation, Vector3(1.0f));
    m_camera.SetFieldOfView(fieldOfView);
    m_camera.SetClipRange(distance * 0.2f, distance * 2.0f + 80.0f);
    // Follows the camera's yaw but not its pitch, so that a subject is lit from the same side of
    // the picture from wherever it is seen.
    const Vector3 sun = Euler(0.0f, EulerAngles(rotation).y, 0.0f) * ValuesOf(m_mood).DirectionalLightOrientation;
    m_camera.Values().SetVector("_DirectionalLightOrientation", {sun, 0.0f});

    const auto film = std::make_shared<RenderTexture>(size * Oversampling);
    m_camera.SetTargetTexture(film);
    Graphics::Render(m_camera);
    // Size is the one before oversampling, so Page::Draw averages 2 x 2 film pixels into each
    // pixel shown.
    return {.Image = Graphics::ReadPixels(*film), .Size = size, .Note = {}};
}

} // namespace Gallery
