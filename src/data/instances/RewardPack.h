#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "src/data/enums/RewardType.h"
#include "src/data/instances/Reward.h"

namespace Code::Data::GameplayData {

// A set of rewards, at most one per reward type, kept in the order the types were first added.
class RewardPack {
public:
    using Entry = std::pair<RewardType, std::shared_ptr<Reward>>;

    // Stores that very reward object when the pack lacks its type (later additions then change
    // the caller's object too); otherwise adds its count to the stored one. A null reward is ignored.
    void AddReward(RewardType type, const std::shared_ptr<Reward>& reward);
    // Merges another pack: adds each of its counts to the stored reward of that type, or stores a
    // copy when the type is new. A missing pack changes nothing.
    void AddReward(const RewardPack* rewardPack);
    void AddReward(const RewardPack& rewardPack) { AddReward(&rewardPack); }

    bool IsRewardAdded(RewardType rewardType) const { return Find(rewardType) != nullptr; }
    bool IsThereReward() const { return !rewards.empty(); }
    // Multiplies every stored count in place; returns this pack.
    RewardPack& MultiplyRewardPack(float multiplier);

    // The stored reward of a type, or nullptr.
    Reward* Find(RewardType rewardType) const;

    std::vector<Entry> rewards;
};

}  // namespace Code::Data::GameplayData
