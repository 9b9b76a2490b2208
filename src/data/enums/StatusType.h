/*
 * Numbers the status effects, with None for no effect, and pairs each with its text name. The
 * members are consecutive numbers, not bit flags, so one value holds one status: Burn | Stun as
 * numbers is 1 | 2 = 3, which is Freeze.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The status effects a unit can be under, and the status kind passed with damage.
enum class StatusType : int32_t {
    None = 0,
    Burn = 1,
    Stun = 2,
    Freeze = 3,
    Push = 4,
    Poison = 5,
    Slow = 6,
    Snare = 7,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::StatusType> {
    // Eight rows, matching the numbers 0 to 7.
    static constexpr EnumNameEntry<Code::Data::GameplayData::StatusType> entries[] = {
        {Code::Data::GameplayData::StatusType::None, "None"},
        {Code::Data::GameplayData::StatusType::Burn, "Burn"},
        {Code::Data::GameplayData::StatusType::Stun, "Stun"},
        {Code::Data::GameplayData::StatusType::Freeze, "Freeze"},
        {Code::Data::GameplayData::StatusType::Push, "Push"},
        {Code::Data::GameplayData::StatusType::Poison, "Poison"},
        {Code::Data::GameplayData::StatusType::Slow, "Slow"},
        {Code::Data::GameplayData::StatusType::Snare, "Snare"},
    };
};
