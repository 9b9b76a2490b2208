#pragma once

#include <memory>

#include "src/data/enums/UnitType.h"

namespace Code::Data::GameplayData {

class HeroUpgradeInstance;

// The current upgrade level of each hero; the hero manager answers it.
class IHeroUpgradeSource {
public:
    virtual ~IHeroUpgradeSource() = default;
    // The upgrade row of the hero's saved level, or nullptr when the hero has none.
    virtual std::shared_ptr<HeroUpgradeInstance> GetCurrentUpgradeData(UnitType hero) const = 0;
};

}  // namespace Code::Data::GameplayData
