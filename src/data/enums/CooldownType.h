#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// How an ability's cooldown is counted.
enum class CooldownType : int32_t {
    None = 0,
    Permanent = 1,
    AttackCount = 2,
    Time = 3,
};

template <>
struct EnumText<CooldownType> {
    static constexpr EnumEntry<CooldownType> entries[] = {
        {CooldownType::None, "None"},
        {CooldownType::Permanent, "Permanent"},
        {CooldownType::AttackCount, "AttackCount"},
        {CooldownType::Time, "Time"},
    };
};

}  // namespace Code::Data::GameplayData
