#pragma once

#include <cstdint>

#include "src/core/IWeightedRandom.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One weighted choice of a reward row: the weight of the reward id at `index` in its row's list.
struct RewardWeight : Code::Core::IWeightedRandom {
    float Weight = 0.f;
    int32_t index = 0;

    float GetWeight() const override { return Weight; }
    void SetWeight(float value) override { Weight = value; }
};

inline void from_json(const Json& j, RewardWeight& r) {
    RecordReader::Fields(j, "Weight", r.Weight, "index", r.index);
}

}  // namespace Code::Data::GameplayData
