#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The fighting category of a unit row, or the category a card acts on (All: every ally).
enum class UnitCategory : int32_t {
    None = 0,
    Melee = 1,
    Ranged = 2,
    Support = 3,
    Magic = 4,
    Hero = 5,
    Minion = 6,
    All = 10,
};

template <>
struct EnumText<UnitCategory> {
    static constexpr EnumEntry<UnitCategory> entries[] = {
        {UnitCategory::None, "None"},
        {UnitCategory::Melee, "Melee"},
        {UnitCategory::Ranged, "Ranged"},
        {UnitCategory::Support, "Support"},
        {UnitCategory::Magic, "Magic"},
        {UnitCategory::Hero, "Hero"},
        {UnitCategory::Minion, "Minion"},
        {UnitCategory::All, "All"},
    };
};

}  // namespace Code::Data::GameplayData
