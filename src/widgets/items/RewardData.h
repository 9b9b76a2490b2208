#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace Code::UI::Items {

// The view record of one reward cell.
struct RewardData {
    bool isHero = false;
    engine::Color heroCardColor = engine::Color::White();
    std::string rewardIcon;
    int32_t rewardCount = 0;
    engine::Color backgroundColor = engine::Color::White();
};

}  // namespace Code::UI::Items
