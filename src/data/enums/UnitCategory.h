/*
 * Numbers the fighting categories and pairs each with its text name; the blocks in kUnitTypeBlocks
 * use these values to class unit kinds.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The fighting category of a unit row, or the category a card acts on (All: every ally).
enum class UnitCategory : int32_t {
    // Also the category of the enemy block in kUnitTypeBlocks, so None does not by itself mean an
    // unknown unit.
    None = 0,
    Melee = 1,
    Ranged = 2,
    Support = 3,
    Magic = 4,
    Hero = 5,
    Minion = 6,
    // Set apart from the categories 1 to 6. No block in kUnitTypeBlocks carries it, so comparing a
    // block's category with All never matches.
    All = 10,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::UnitCategory> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::UnitCategory> entries[] = {
        {Code::Data::GameplayData::UnitCategory::None, "None"},
        {Code::Data::GameplayData::UnitCategory::Melee, "Melee"},
        {Code::Data::GameplayData::UnitCategory::Ranged, "Ranged"},
        {Code::Data::GameplayData::UnitCategory::Support, "Support"},
        {Code::Data::GameplayData::UnitCategory::Magic, "Magic"},
        {Code::Data::GameplayData::UnitCategory::Hero, "Hero"},
        {Code::Data::GameplayData::UnitCategory::Minion, "Minion"},
        {Code::Data::GameplayData::UnitCategory::All, "All"},
    };
};
