#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::StateManagement {

// The pages of the game; only MainGameplay, DungeonsSelection, Dungeons, Hero and Talents have
// a state.
enum class GameStateType : int32_t {
    None = 0,
    MainGameplay = 10,
    Battle = 20,
    Battle_Test = 21,
    Hero = 30,
    DungeonsSelection = 40,
    Dungeons = 50,
    Talents = 60,
};

}  // namespace Code::StateManagement

SOULMARCH_ENUM_NAMES(Code::StateManagement::GameStateType, None, MainGameplay, Battle, Battle_Test, Hero,
                     DungeonsSelection, Dungeons, Talents)
