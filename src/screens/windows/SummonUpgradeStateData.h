#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/widgets/items/SummonProbabilityItemData.h"

namespace Code::StateManagement {

// The view record of the altar upgrade window.
struct SummonUpgradeStateData {
    int32_t currentLevel = 0;
    bool isMaxLevel = false;
    // 0 at the top level.
    int32_t nextLevel = 0;
    // One row per rarity from Common to Godly.
    std::vector<Code::UI::Items::SummonProbabilityItemData> summonProbabilityItems;
    std::string upgradeDescription;
    // The price as rich text, white when affordable, red when not; empty at the top level.
    std::string upgradeValueText;
    // An upgrade runs: the progress bar replaces the button.
    bool shouldEnableSlider = false;
    bool isUpgradeAffordable = false;
    bool isUpgradeEligible = false;
    bool isUpgradeReachedMax = false;
};

}  // namespace Code::StateManagement
