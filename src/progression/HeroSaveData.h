#pragma once

#include <vector>

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"
#include "src/data/enums/UnitType.h"
#include "src/progression/HeroData.h"

namespace Code::Managers {

// The heroes and the deck as saved under "MetaSaveData"; the heroes are keyed by their unit
// type's member name (numbers are read too).
struct HeroSaveData {
    using UnitType = Code::Data::GameplayData::UnitType;

    HeroSaveData() = default;
    // A level-1, tier-1, locked hero for each type, in list order.
    explicit HeroSaveData(const std::vector<UnitType>& heroes);

    engine::NameKeyedMap<UnitType, HeroData> metaData;
    std::vector<UnitType> deckUnits;
};

SOULMARCH_JSON_FIELDS(HeroSaveData, metaData, deckUnits)

}  // namespace Code::Managers
