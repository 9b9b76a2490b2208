/*
 * Carries the price, stat bonus, art names and texts of one hero upgrade level in a plain value,
 * which from_json fills from a JSON object.
 */
#pragma once

#include <cstdint>
#include <string>

#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitType.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One upgrade level of one hero.
struct HeroUpgradeData {
    int32_t ID = 0;
    std::string Name;
    int32_t Price = 0;
    // The hero.
    UnitType Parent{};
    UnitCategory Category{};
    int32_t Level = 0;
    int32_t Tier = 0;
    std::string Visual;
    std::string Icon;
    // Added to the hero's damage and health multipliers.
    float statModifier = 0.f;
    int32_t Rarity = 0;
    std::string DisplayName;
    std::string DisplayDesc;
    std::string AbilityName;
    std::string AbilityDesc;
};

inline void from_json(const Json& j, HeroUpgradeData& r) {
    // The key strings are the data format: a member can be renamed freely, but a changed string no
    // longer finds its entry. Spelling includes case, and statModifier is the one key here that
    // starts in lower case.
    RecordReader::Fields(j, "ID", r.ID, "Name", r.Name, "Price", r.Price, "Parent", r.Parent, "Category",
                         r.Category, "Level", r.Level, "Tier", r.Tier, "Visual", r.Visual, "Icon", r.Icon,
                         "statModifier", r.statModifier, "Rarity", r.Rarity, "DisplayName", r.DisplayName,
                         "DisplayDesc", r.DisplayDesc, "AbilityName", r.AbilityName, "AbilityDesc",
                         r.AbilityDesc);
}

}  // namespace Code::Data::GameplayData
