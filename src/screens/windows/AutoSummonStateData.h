#pragma once

#include <vector>

#include "src/widgets/items/AutoSummonItemData.h"

namespace Code::StateManagement {

// The view record of the auto-summon window: one row per rarity the altar can give, and
// whether auto-summoning runs.
struct AutoSummonStateData {
    std::vector<Code::UI::Items::AutoSummonItemData> items;
    bool isSummoning = false;
};

}  // namespace Code::StateManagement
