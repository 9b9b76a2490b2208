#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitType.h"
#include "src/data/instances/HeroUpgradeInstance.h"

namespace Code::UI::Items {

// The view record of one hero card, of the deck row or of the hero list; a value, copied when
// passed and when it rides on the card's button.
struct UnitCardItemData {
    bool isDeckData = false;
    // An unlocked deck slot without a hero.
    bool isEmpty = false;
    bool isUnlocked = false;
    std::string lockedText;
    Code::Data::GameplayData::UnitType heroType{};
    Code::Data::GameplayData::UnitCategory heroCategory{};
    int32_t heroLevel = 0;
    std::optional<std::string> heroIcon;
    engine::Color heroColor = engine::Color::White();
    // The hero's upgrade row; its price is the card count needed past level 1.
    std::optional<Code::Data::GameplayData::HeroUpgradeInstance> upgradeData;
    // The row's rarity value; divided by 100 it names a rarity.
    int32_t rarity = 0;
    // Cards needed at level 1.
    int32_t requiredAmount = 0;
    int32_t totalOwned = 0;
    bool isUpgradeable = false;
};

}  // namespace Code::UI::Items
