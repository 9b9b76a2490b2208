#pragma once

#include <string>

#include "src/screens/views/DungeonItemData.h"

namespace Code::StateManagement {

// What the dungeon selection page shows: the refill timer and one card per line.
struct DungeonsSelectionStateData {
    std::string resetText;
    Code::UI::DungeonItemData resourceDungeonData;
    Code::UI::DungeonItemData heroDungeonData;
    Code::UI::DungeonItemData talentDungeonData;
};

}  // namespace Code::StateManagement
