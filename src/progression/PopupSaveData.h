#pragma once

#include "engine/json/Json.h"

namespace Code::Managers {

// The pop-up queue's saved record under "PopupSaveData": whether the rating prompt was shown.
struct PopupSaveData {
    bool isRateUsShown = false;
};

SOULMARCH_JSON_FIELDS(PopupSaveData, isRateUsShown)

}  // namespace Code::Managers
