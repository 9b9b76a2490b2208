#pragma once

#include <cstdint>

#include "src/core/IWeightedRandom.h"

namespace Code::Managers {

// One tier (1 = Common ... 8 = Godly) of the summon's rarity roll with its weight.
class TierChances : public Code::Core::IWeightedRandom {
public:
    TierChances(int32_t tier, float weight) : tier(tier), Weight(weight) {}

    float GetWeight() const override { return Weight; }
    void SetWeight(float value) override { Weight = value; }

    int32_t tier = 0;
    float Weight = 0.f;
};

}  // namespace Code::Managers
