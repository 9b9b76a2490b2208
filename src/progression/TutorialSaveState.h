/*
 * Defines the tutorial flags and names them for the JSON layer, so that they load and save as one
 * record.
 */
#pragma once

#include "engine/json/Json.h"

namespace Code::Managers {

// The ten tutorial completion flags as saved under "TutorialSaveState".
struct TutorialSaveState {
    // The defaults describe a new player, with every step still to do.
    bool isSummonCompleted = false;
    bool isEquipCompleted = false;
    bool isSellCompleted = false;
    bool isAltarUpgradeCompleted = false;
    bool isMeleeBuffSummon = false;
    bool isDungeonCompleted = false;
    bool isHeroCompleted = false;
    bool isTalentsCompleted = false;
    bool isDungeonHeroCompletedFirstStep = false;
    bool isDungeonHeroCompletedSecondStep = false;
};

// Repeats the struct's members by name; a flag added above must be added here too.
SOULMARCH_JSON_FIELDS(TutorialSaveState, isSummonCompleted, isEquipCompleted, isSellCompleted,
                      isAltarUpgradeCompleted, isMeleeBuffSummon, isDungeonCompleted, isHeroCompleted,
                      isTalentsCompleted, isDungeonHeroCompletedFirstStep, isDungeonHeroCompletedSecondStep)

}  // namespace Code::Managers
