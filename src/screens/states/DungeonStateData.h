#pragma once

#include <string>

namespace Code::StateManagement {

// What the dungeon battle page shows: the dungeon's name and the army's combat power.
struct DungeonStateData {
    std::string stageName;
    std::string combatText;
};

}  // namespace Code::StateManagement
