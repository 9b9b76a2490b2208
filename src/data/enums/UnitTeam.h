#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The side a unit row belongs to.
enum class UnitTeam : int32_t {
    None = 0,
    Ally = 100,
    Enemy = 200,
};

template <>
struct EnumText<UnitTeam> {
    static constexpr EnumEntry<UnitTeam> entries[] = {
        {UnitTeam::None, "None"},
        {UnitTeam::Ally, "Ally"},
        {UnitTeam::Enemy, "Enemy"},
    };
};

}  // namespace Code::Data::GameplayData
