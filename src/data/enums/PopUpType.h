/*
 * Numbers the kinds of floating combat number and pairs each number with its text name. The scoped
 * enum gives code a typed value, and the EnumNames specialisation after it lists the same members
 * as a compile-time table, so the two lists have to change together.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The kinds of floating combat number; each has its own colour and size.
enum class PopUpType : int32_t {
    StandardDamage = 0,
    CriticalDamage = 1,
    Healing = 2,
    FortDamage = 3,
    Dodge = 4,
    GatheredResource = 5,
    XP = 6,
    ResourcePickUp = 7,
    BaseHealOverTime = 8,
    BurnDamage = 9,
    PoisonDamage = 10,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::PopUpType> {
    // One row for each of the eleven members, 0 to 10. Nothing here derives the rows from the
    // enum, so a new kind needs its own.
    static constexpr EnumNameEntry<Code::Data::GameplayData::PopUpType> entries[] = {
        {Code::Data::GameplayData::PopUpType::StandardDamage, "StandardDamage"},
        {Code::Data::GameplayData::PopUpType::CriticalDamage, "CriticalDamage"},
        {Code::Data::GameplayData::PopUpType::Healing, "Healing"},
        {Code::Data::GameplayData::PopUpType::FortDamage, "FortDamage"},
        {Code::Data::GameplayData::PopUpType::Dodge, "Dodge"},
        {Code::Data::GameplayData::PopUpType::GatheredResource, "GatheredResource"},
        {Code::Data::GameplayData::PopUpType::XP, "XP"},
        {Code::Data::GameplayData::PopUpType::ResourcePickUp, "ResourcePickUp"},
        {Code::Data::GameplayData::PopUpType::BaseHealOverTime, "BaseHealOverTime"},
        {Code::Data::GameplayData::PopUpType::BurnDamage, "BurnDamage"},
        {Code::Data::GameplayData::PopUpType::PoisonDamage, "PoisonDamage"},
    };
};
