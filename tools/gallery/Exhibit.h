#pragma once

#include "content/characters/CharacterPrefabTemplate.h"
#include "engine/scene/SceneObject.h"

namespace Gallery
{

/// A copy of a stored template that stands in the scene for as long as this lives. It has only the components that
/// are seen, since the game's own need a running game. A character gets the scale of its table.
class Exhibit
{
public:
    /// Throws AssetError.
    explicit Exhibit(std::string_view path, Engine::Transform* parent = nullptr);
    /// Takes over what has been put together already, with all its components.
    explicit Exhibit(Engine::SceneObject& object) : m_object(&object) {}
    Exhibit(const Exhibit&) = delete;
    Exhibit& operator=(const Exhibit&) = delete;
    ~Exhibit();

    Engine::SceneObject& Object() const { return *m_object; }
    /// Null unless it is a character.
    const GameLogic::CharacterPrefabTemplate* Character() const { return m_character; }

    /// Round its meshes; round all that it draws when it has none.
    Engine::Bounds GetBounds() const;
    int TriangleCount() const;

    /// Switches it off and on again, which starts its effects and clips anew.
    void Restart() const;

private:
    Engine::Handle<Engine::SceneObject> m_object;
    const GameLogic::CharacterPrefabTemplate* m_character = nullptr;
};

} // namespace Gallery
