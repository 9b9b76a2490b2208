#pragma once

#include <cstdint>

#include "engine/json/Json.h"
#include "src/data/enums/UnitType.h"

namespace Code::Managers {

// The saved state of one hero.
struct HeroData {
    int32_t Tier = 1;
    int32_t Level = 1;
    Code::Data::GameplayData::UnitType UnitType{};
    // The hero's unlock was taken in the feature unlock window.
    bool IsUnlocked = false;
};

SOULMARCH_JSON_FIELDS(HeroData, Tier, Level, UnitType, IsUnlocked)

}  // namespace Code::Managers
