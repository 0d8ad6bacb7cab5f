#pragma once

#include "core/pools/SceneObjectProvider.h"
#include "gameplay/characters/Character.h"

namespace GameLogic
{

/// Makes the objects of a room's character pool, and parks them under the persistent root between lives.
class CharacterProvider final : public App::ITypedInstanceProvider<Character, CharacterType>
{
public:
    CharacterProvider();

    std::string_view Name() const override { return "CharacterProvider"; }
    Character& Instantiate(CharacterType type) override;
    void Reset() override { m_objects.OnReset(); }
    void OnReturn(Character& character) override { m_objects.OnReturn(character.Owner()); }
    void OnDestroy(Character& character) override { m_objects.OnDestroy(character.Owner()); }

private:
    /// Both types are made from nothing, so one provider serves them.
    App::SceneObjectProvider m_objects;
};

} // namespace GameLogic
