#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Code::Managers {

// The daily record saved under "RewardSaveData". The three moments are local-time ticks kept in
// memory; they travel as their "yyyy-MM-dd HH:mm:ss" texts.
struct RewardSaveData {
    std::string lastEnteredDayString;
    std::string patrolStartTimeSting;
    std::string quickPatrolRefreshTimeSting;
    int32_t quickPatrolCount = 3;
    std::vector<int32_t> claimedDailyNormalRewardDays;
    std::vector<int32_t> claimedDailyPremiumRewardDays;
    int32_t enteredDayCount = 1;

    int64_t lastEnteredDay = 0;
    int64_t patrolStartTime = 0;
    int64_t quickPatrolRefreshTime = 0;
};

SOULMARCH_JSON_FIELDS(RewardSaveData, lastEnteredDayString, patrolStartTimeSting, quickPatrolRefreshTimeSting,
                      quickPatrolCount, claimedDailyNormalRewardDays, claimedDailyPremiumRewardDays,
                      enteredDayCount)

}  // namespace Code::Managers
