#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"

namespace Code::Managers {

// A stage chest; the campaign record keeps a list of them that nothing fills.
struct ChestData {};

inline void to_json(engine::Json& json, const ChestData&) { json = engine::Json::object(); }
inline void from_json(const engine::Json& json, ChestData&) { engine::json_detail::RequireObject(json); }

// The campaign progress as saved under "StageSaveData".
struct StageSaveData {
    // Highest stage id ever won; 0 for none.
    int32_t lastCompletedStageID = 0;
    // Highest wave id ever won.
    int32_t lastCompletedWaveID = 0;
    engine::PairListMap<int32_t, float> remainingHPs;
    // Attempts per stage id.
    engine::PairListMap<int32_t, int32_t> stageTrails;
    std::vector<ChestData> stageChestData;
};

SOULMARCH_JSON_FIELDS(StageSaveData, lastCompletedStageID, lastCompletedWaveID, remainingHPs, stageTrails,
                      stageChestData)

}  // namespace Code::Managers
