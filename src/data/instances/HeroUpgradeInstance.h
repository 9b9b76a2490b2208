/*
 * Declares the runtime object for a hero upgrade: public fields that one constructor fills from a
 * row and the other leaves at their defaults.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/records/HeroUpgradeData.h"

namespace Code::Data::GameplayData {

// One hero upgrade level at run time.
class HeroUpgradeInstance {
public:
    HeroUpgradeInstance() = default;
    explicit HeroUpgradeInstance(const HeroUpgradeData& row);

    int32_t ID = 0;
    // Texts are held by value, so they stay valid after the row is gone.
    std::string Name;
    int32_t Price = 0;
    UnitType Parent{};
    UnitCategory Category{};
    int32_t Level = 0;
    int32_t Tier = 0;
    std::string Visual;
    std::string Icon;
    float statModifier = 0.f;
    int32_t Rarity = 0;
    std::string BasicName;
    std::string BasicDesc;
    std::string SpecialName;
    std::string SpecialDesc;
};

}  // namespace Code::Data::GameplayData
