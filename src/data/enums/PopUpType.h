#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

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

template <>
struct EnumText<PopUpType> {
    static constexpr EnumEntry<PopUpType> entries[] = {
        {PopUpType::StandardDamage, "StandardDamage"},
        {PopUpType::CriticalDamage, "CriticalDamage"},
        {PopUpType::Healing, "Healing"},
        {PopUpType::FortDamage, "FortDamage"},
        {PopUpType::Dodge, "Dodge"},
        {PopUpType::GatheredResource, "GatheredResource"},
        {PopUpType::XP, "XP"},
        {PopUpType::ResourcePickUp, "ResourcePickUp"},
        {PopUpType::BaseHealOverTime, "BaseHealOverTime"},
        {PopUpType::BurnDamage, "BurnDamage"},
        {PopUpType::PoisonDamage, "PoisonDamage"},
    };
};

}  // namespace Code::Data::GameplayData
