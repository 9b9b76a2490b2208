#pragma once

#include <cstdint>
#include <string>

#include "src/data/enums/DungeonType.h"

namespace Code::UI {

// The view record of one dungeon card of the selection page.
struct DungeonItemData {
    std::string dungeonName;
    std::string dungeonBG;
    Code::Data::GameplayData::DungeonType dungeonType{};
    std::string progress;
    int32_t remainingKeyCount = 0;
    int32_t maxKeyCount = 0;
    bool isUnlocked = false;
    std::string unlockText;
};

}  // namespace Code::UI
