#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "src/data/instances/ItemInstance.h"

namespace Code::Managers {

// The saved item memory: the cards already seen ("MeleeUnit_Soldier") and the pending summoned
// card, which counts as none while its id is 0.
struct ItemSaveData {
    std::vector<std::string> unlockedItems{"MeleeUnit_Soldier"};
    Code::Data::GameplayData::ItemInstance cachedItem;
};

SOULMARCH_JSON_FIELDS(ItemSaveData, unlockedItems, cachedItem)

}  // namespace Code::Managers
