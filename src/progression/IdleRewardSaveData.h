#pragma once

#include <cstdint>

#include "engine/json/Json.h"

namespace Code::Managers {

// The saved idle income: accrued seconds, the UTC moment up to which time has been counted,
// the whole units waiting for a claim and the seconds carried towards the next unit of each kind.
struct IdleRewardSaveData {
    double accumulatedSeconds = 0.0;
    int64_t lastTickUtcTicks = 0;
    int32_t pendingCoins = 0;
    int32_t pendingSouls = 0;
    int32_t pendingTalents = 0;
    int32_t pendingCards = 0;
    double coinCarrySeconds = 0.0;
    double soulCarrySeconds = 0.0;
    double talentCarrySeconds = 0.0;
    double cardCarrySeconds = 0.0;
};

SOULMARCH_JSON_FIELDS(IdleRewardSaveData, accumulatedSeconds, lastTickUtcTicks, pendingCoins, pendingSouls, pendingTalents,
                      pendingCards, coinCarrySeconds, soulCarrySeconds, talentCarrySeconds, cardCarrySeconds)

}  // namespace Code::Managers
