/*
 * Holds an altar level's own copy of its row, so changes to these fields leave the row alone; a
 * default-built one has zero numbers and no tier chances.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/records/AltarStatsData.h"

namespace Code::Data::GameplayData {

// One altar level at run time.
class AltarStatsInstance {
public:
    AltarStatsInstance() = default;
    explicit AltarStatsInstance(const AltarStatsData& row);

    int32_t id = 0;
    int32_t level = 0;
    std::string visual;
    int32_t upgradePrice = 0;
    int32_t upgradeDuration = 0;
    std::vector<float> tierChances;
};

}  // namespace Code::Data::GameplayData
