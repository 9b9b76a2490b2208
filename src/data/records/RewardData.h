/*
 * Joins candidate reward ids, their weights and a count range in one row, which from_json fills
 * from a JSON object.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/enums/RewardType.h"
#include "src/data/json/RecordReader.h"
#include "src/data/records/RewardWeight.h"

namespace Code::Data::GameplayData {

// One reward row.
struct RewardData {
    int32_t id = 0;
    std::string name;
    // The index of each RewardWeight refers to a place in this list, so reordering it changes
    // which reward a weight belongs to.
    std::vector<int32_t> rewardList;
    std::vector<RewardWeight> weights;
    RewardType rewardType{};
    int32_t minRewardCount = 0;
    int32_t maxRewardCount = 0;
};

inline void from_json(const Json& j, RewardData& r) {
    RecordReader::Fields(j, "id", r.id, "name", r.name, "rewardList", r.rewardList, "weights", r.weights,
                         "rewardType", r.rewardType, "minRewardCount", r.minRewardCount, "maxRewardCount",
                         r.maxRewardCount);
}

}  // namespace Code::Data::GameplayData
