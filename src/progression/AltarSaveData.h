#pragma once

#include <array>
#include <cstdint>

#include "engine/json/Json.h"

namespace Code::Managers {

// The saved altar: its level, the running timed upgrade in UTC ticks and the auto-summon choice
// per rarity (element i is rarity i + 1, Common to Godly).
struct AltarSaveData {
    static constexpr int RarityCount = 8;

    int32_t altarLevel = 1;
    bool isUpgrading = false;
    int64_t upgradeEndUtcTicks = 0;
    int64_t upgradeStartUtcTicks = 0;
    int32_t upgradeTotalSeconds = 0;
    std::array<bool, RarityCount> isAutoSummoning{};
};

SOULMARCH_JSON_FIELDS(AltarSaveData, altarLevel, isUpgrading, upgradeEndUtcTicks, upgradeStartUtcTicks,
                      upgradeTotalSeconds, isAutoSummoning)

}  // namespace Code::Managers
