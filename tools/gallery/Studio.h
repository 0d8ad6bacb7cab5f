#pragma once

#include "content/visuals/MoodType.h"
#include "gallery/Sheet.h"

namespace Engine
{
class Camera;
}

namespace Gallery
{

/// A camera, a floor and the light of a mood, in the scene for as long as this lives.
class Studio
{
public:
    explicit Studio(GameLogic::MoodType mood);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// Lays the floor just under that, or at y = 0 if it stands higher.
    void LayFloorUnder(const Engine::Bounds& subject);
    /// Puts the lamp that travels with the hero where he would stand.
    void PlaceHero(const Engine::Vector3& position);

    /// From the game's camera, looking at the point; at the game's scale when `screenHeight` is the screen's.
    Card::Picture FromGameCamera(const Engine::Vector3& target, float yaw, Engine::Vector2Int size, int screenHeight);
    /// From that direction, as near as the subject allows.
    Card::Picture CloseUp(const Engine::Bounds& subject, float pitch, float yaw, Engine::Vector2Int size);

    /// The triangles that pass culling from where the last picture was taken, on a screen of the host's size.
    int TrianglesInView();

    /// How many pixels one unit covers in the game, on a landscape screen of that height.
    static float PixelsPerUnit(int screenHeight);

private:
    Card::Picture Shoot(const Engine::Vector3& target, const Engine::Quaternion& rotation, float distance,
                        float fieldOfView, Engine::Vector2Int size);

    GameLogic::MoodType m_mood;
    Engine::SceneObject& m_root;
    Engine::Camera& m_camera;
};

} // namespace Gallery
