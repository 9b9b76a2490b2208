/*
 * Numbers the ways of counting a cooldown and pairs each with its name for the engine's enum
 * helpers.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// How an ability's cooldown is counted.
enum class CooldownType : int32_t {
    None = 0,
    Permanent = 1,
    AttackCount = 2,
    Time = 3,
};

}  // namespace Code::Data::GameplayData

// The specialisation must be declared before code first uses the names of this enum, or the
// program is ill-formed.
template <>
struct engine::EnumNames<Code::Data::GameplayData::CooldownType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::CooldownType> entries[] = {
        {Code::Data::GameplayData::CooldownType::None, "None"},
        {Code::Data::GameplayData::CooldownType::Permanent, "Permanent"},
        {Code::Data::GameplayData::CooldownType::AttackCount, "AttackCount"},
        {Code::Data::GameplayData::CooldownType::Time, "Time"},
    };
};
