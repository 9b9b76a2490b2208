#pragma once

#include <cstdint>

#include "src/data/enums/UnitType.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One enemy entry of a wave or dungeon: which unit and how many.
struct EnemyInfo {
    // The unit id.
    int32_t enemyId = 0;
    int32_t enemyQuantity = 0;
    UnitType unitType{};
};

inline void from_json(const Json& j, EnemyInfo& r) {
    RecordReader::Fields(j, "enemyId", r.enemyId, "enemyQuantity", r.enemyQuantity, "unitType", r.unitType);
}

}  // namespace Code::Data::GameplayData
