#pragma once

#include "content/economy/ResourceType.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace Config::ConfigTutorials
{

inline constexpr std::array<std::string_view, 10> AllTutorials{"T001", "T002", "T003",  "T004",  "T005",
                                                               "T006", "T007", "T020A", "T020B", "T020C"};

/// The training at the start of the first stage; the rest teach the first item upgrade.
inline constexpr std::span GameplayTutorials = std::span(AllTutorials).first<7>();

/// What the very first run yields in place of random materials, so that the upgrade tutorial has some to show.
inline constexpr std::array RiggedScrollRewards{std::pair{GameLogic::ResourceType::ScrollWeapon, 1},
                                                std::pair{GameLogic::ResourceType::ScrollArmor, 2}};

} // namespace Config::ConfigTutorials
