#pragma once

#include <string>

#include "src/widgets/panels/InventoryData.h"

namespace Code::StateManagement {

// What the main screen's view shows of the stage and the altar.
struct GameplayStateData {
    std::string stageName;
    bool isBeginningStage = false;
    Code::UI::Panels::InventoryData inventoryData;
    std::string summonText;
};

}  // namespace Code::StateManagement
