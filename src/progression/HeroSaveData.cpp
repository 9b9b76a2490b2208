/*
 * Fills a fresh hero record from a list, leaving the deck empty.
 */
#include "src/progression/HeroSaveData.h"

namespace Code::Managers {

HeroSaveData::HeroSaveData(const std::vector<UnitType>& heroes) {
    for (UnitType type : heroes) metaData.Set(type, HeroData{1, 1, type, false});
}

}  // namespace Code::Managers
