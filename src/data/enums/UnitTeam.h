/*
 * Numbers the two sides and pairs each with its text name; kUnitTypeBlocks assigns one to each
 * block of unit kinds.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The side a unit row belongs to.
enum class UnitTeam : int32_t {
    // Neither side; no block in kUnitTypeBlocks uses it.
    None = 0,
    Ally = 100,
    Enemy = 200,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::UnitTeam> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::UnitTeam> entries[] = {
        {Code::Data::GameplayData::UnitTeam::None, "None"},
        {Code::Data::GameplayData::UnitTeam::Ally, "Ally"},
        {Code::Data::GameplayData::UnitTeam::Enemy, "Enemy"},
    };
};
