#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Code::Data::GameplayData {

// One reward of a pack: an amount with its icon, and for pack rewards the ids and split the
// reward manager deals them by.
class Reward {
public:
    Reward() = default;
    Reward(float count, std::string icon);
    Reward(std::vector<int32_t> rewardIDs, int32_t packCount, float rewardModifier, float count,
           std::string icon);
    Reward(const Reward&) = default;
    Reward& operator=(const Reward&) = default;

    float count = 0.f;
    // Sprite name.
    std::string Icon;
    std::vector<int32_t> rewardIDs;
    int32_t packCount = 0;
    float rewardModifier = 0.f;
};

}  // namespace Code::Data::GameplayData
