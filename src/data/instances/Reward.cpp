/*
 * Builds rewards from arguments taken by value and moved into the members, so passing temporaries
 * copies no text or id list.
 */
#include "src/data/instances/Reward.h"

#include <utility>

namespace Code::Data::GameplayData {

// Leaves the id list empty and the pack split at 0.
Reward::Reward(float count, std::string icon) : count(count), Icon(std::move(icon)) {}

Reward::Reward(std::vector<int32_t> rewardIDs, int32_t packCount, float rewardModifier, float count,
               std::string icon)
    : count(count),
      Icon(std::move(icon)),
      rewardIDs(std::move(rewardIDs)),
      packCount(packCount),
      rewardModifier(rewardModifier) {}

}  // namespace Code::Data::GameplayData
