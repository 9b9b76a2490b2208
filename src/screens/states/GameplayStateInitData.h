#pragma once

#include <cstdint>
#include <string>

#include "src/widgets/panels/HeroSlotData.h"

namespace Code::StateManagement {

// What the main screen's view needs at entry: which features are open, the hero slots and coins.
struct GameplayStateInitData {
    bool isAutoSummonUnlocked = false;
    std::string isAutoSummonUnlockedText;
    bool isIdleRewardsUnlocked = false;
    std::string isIdleRewardsUnlockedText;
    Code::UI::Panels::HeroSlotData heroSlotData;
    bool isHeroesUnlocked = false;
    int32_t coinCurrencyAmount = 0;
};

}  // namespace Code::StateManagement
