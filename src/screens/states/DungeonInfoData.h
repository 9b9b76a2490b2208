#pragma once

#include <string>

#include "src/data/enums/DungeonType.h"

namespace Code::StateManagement {

// What the dungeon info window opens with: the line, and the line's picture (empty when the
// selection page reopens the window after a dungeon).
struct DungeonInfoData {
    Code::Data::GameplayData::DungeonType dungeonType{};
    std::string dungeonImage;
};

}  // namespace Code::StateManagement
