#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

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

template <>
struct EnumText<StatusType> {
    static constexpr EnumEntry<StatusType> entries[] = {
        {StatusType::None, "None"},
        {StatusType::Burn, "Burn"},
        {StatusType::Stun, "Stun"},
        {StatusType::Freeze, "Freeze"},
        {StatusType::Push, "Push"},
        {StatusType::Poison, "Poison"},
        {StatusType::Slow, "Slow"},
        {StatusType::Snare, "Snare"},
    };
};

}  // namespace Code::Data::GameplayData
