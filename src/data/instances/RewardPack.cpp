/*
 * Keeps a list of typed rewards and merges counts into it. Both ways of adding first scan the list
 * through Find and append only when the type has no stored reward.
 */
#include "src/data/instances/RewardPack.h"

namespace Code::Data::GameplayData {

Reward* RewardPack::Find(RewardType rewardType) const {
    for (const auto& [type, reward] : rewards)
        if (type == rewardType) return reward.get();
    return nullptr;
}

void RewardPack::AddReward(RewardType type, const std::shared_ptr<Reward>& reward) {
    if (!reward) return;
    if (Reward* stored = Find(type)) {
        // Merges the count alone: 5 added to a stored 10 gives 15, while the stored icon, ids and
        // split stay as they were.
        stored->count += reward->count;
        return;
    }
    rewards.emplace_back(type, reward);
}

void RewardPack::AddReward(const RewardPack* rewardPack) {
    if (!rewardPack) return;
    // Merging a pack into itself only meets types it already holds, so nothing is inserted mid-walk.
    for (const auto& [type, reward] : rewardPack->rewards) {
        if (!reward) continue;
        // Storing a copy keeps the packs apart, so later changes to this pack's counts do not
        // reach the other one.
        if (Reward* stored = Find(type))
            stored->count += reward->count;
        else
            rewards.emplace_back(type, std::make_shared<Reward>(*reward));
    }
}

RewardPack& RewardPack::MultiplyRewardPack(float multiplier) {
    for (auto& [type, reward] : rewards)
        if (reward) reward->count *= multiplier;
    return *this;
}

}  // namespace Code::Data::GameplayData
