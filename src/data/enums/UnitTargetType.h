#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// Which opponent a unit prefers to attack.
enum class UnitTargetType : int32_t {
    None = 0,
    First = 10,
    Last = 20,
};

template <>
struct EnumText<UnitTargetType> {
    static constexpr EnumEntry<UnitTargetType> entries[] = {
        {UnitTargetType::None, "None"},
        {UnitTargetType::First, "First"},
        {UnitTargetType::Last, "Last"},
    };
};

}  // namespace Code::Data::GameplayData
