/*
 * Names the heroes and enemies by string constants, the kind of key under which CharacterResources
 * files its templates. These are plain char pointers, so comparing two of them with == compares
 * addresses; compare through std::string or std::string_view.
 */
#pragma once

/// The ids of every hero and enemy. Saved profiles store the heroes'.
namespace GameLogic::CharacterId
{

inline constexpr const char* Boss001Nexus = "Boss001Nexus";
inline constexpr const char* Boss002Blast = "Boss002Blast";
inline constexpr const char* Boss003Gripper = "Boss003Gripper";
inline constexpr const char* Boss004Tanker = "Boss004Tanker";
inline constexpr const char* Elite001Bot = "Elite001Bot";
inline constexpr const char* Elite002Hermit = "Elite002Hermit";
inline constexpr const char* Elite003Boxy = "Elite003Boxy";
inline constexpr const char* Elite004Metal = "Elite004Metal";
// Changing this text would leave saved profiles with an id that no longer matches this constant.
inline constexpr const char* Hero001 = "Hero001";
inline constexpr const char* Minion000Grid = "Minion000Grid";
inline constexpr const char* Minion001Bot = "Minion001Bot";
inline constexpr const char* Minion002Hermit = "Minion002Hermit";
inline constexpr const char* Minion003Boxy = "Minion003Boxy";
inline constexpr const char* Minion004Metal = "Minion004Metal";
inline constexpr const char* MeleeBot001 = "MeleeBot001";
inline constexpr const char* MeleeBot002 = "MeleeBot002";

} // namespace GameLogic::CharacterId
