/*
 * Numbers the target preferences and pairs each with its text name.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// Which opponent a unit prefers to attack.
enum class UnitTargetType : int32_t {
    // A value-initialised preference is None, which is distinct from First; code that handles only
    // First and Last leaves this case open.
    None = 0,
    First = 10,
    Last = 20,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::UnitTargetType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::UnitTargetType> entries[] = {
        {Code::Data::GameplayData::UnitTargetType::None, "None"},
        {Code::Data::GameplayData::UnitTargetType::First, "First"},
        {Code::Data::GameplayData::UnitTargetType::Last, "Last"},
    };
};
