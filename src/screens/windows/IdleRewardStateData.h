#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/screens/windows/IdleRewardUIData.h"

namespace Code::StateManagement {

// The view record of the idle reward window: the collected time, the rate of each income kind
// and the pending amounts.
struct IdleRewardStateData {
    std::string collectionTimeRemaining;
    float idleTime = 0.f;
    int32_t maxIdleTime = 0;
    std::string coinRule, soulRule, talentRule, cardRule;
    int32_t claimableCoins = 0, claimableSouls = 0, claimableTalents = 0, claimableCards = 0;
    bool isCoinUnlocked = true;
    bool isSoulsUnlocked = true;
    bool isTalentsUnlocked = false;
    bool isHeroesUnlocked = false;
    std::optional<Code::StateManagement::IdleRewardUIData> IdleRewardUIData;
};

}  // namespace Code::StateManagement
