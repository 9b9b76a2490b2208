#pragma once

#include <map>

#include "src/data/enums/ActionType.h"
#include "src/data/instances/ItemInstance.h"

namespace Code::Data::GameplayData {

// One item card applied to a unit, with the change it made to each value, so that taking the
// card off undoes exactly what it did.
struct AppliedItem {
    ItemInstance itemData;
    std::map<ActionType, float> appliedStats;
};

}  // namespace Code::Data::GameplayData
