#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/data/enums/UnitType.h"
#include "src/widgets/items/UnitCardItemData.h"

namespace Code::StateManagement {

// The special ability of a hero as its window shows it.
struct HeroAbilityData {
    std::optional<std::string> abilityIcon;
    std::string abilityName;
    std::string abilityDescription;
};

// What the hero window shows: the hero's card, name, tier, rarity, damage and health with the
// next upgrade's gain, cooldown, special ability, and the texts and looks of its two buttons.
struct HeroInfoWindowInitialisationData {
    std::string unitName;
    int32_t unitTier = 0;
    int32_t unitRarity = 0;
    std::string dps;
    std::string hp;
    std::string cd;
    HeroAbilityData specialAbility;
    Code::Data::GameplayData::UnitType unitType{};
    Code::UI::Items::UnitCardItemData unitCard;
    int32_t price = 0;
    std::string upgradeButtonText;
    std::string equipButtonText;
    std::string upgradeButtonIcon;
    bool isEvolve = false;
    bool isDeckData = false;
};

}  // namespace Code::StateManagement
