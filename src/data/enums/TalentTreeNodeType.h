#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The kind of bonus a talent node gives.
enum class TalentTreeNodeType : int32_t {
    AllDamage = 1,
    AllHealth = 2,
    AllCrit = 3,
    AllCritDamage = 4,
    MeleeHealth = 10,
    MeleeDamage = 11,
    MeleeBlockChance = 12,
    MeleeCount = 13,
    RangedHealth = 20,
    RangedDamage = 21,
    RangedExtraAttackChance = 22,
    RangerCount = 23,
    MageHealth = 30,
    MageDamage = 31,
    MageStatusPower = 32,
    MageCount = 33,
    SupportHealth = 40,
    SupportDamage = 41,
    SupportAttackSpeed = 42,
    SupportCount = 43,
    HeroHealth = 44,
    HeroDamage = 45,
};

template <>
struct EnumText<TalentTreeNodeType> {
    static constexpr EnumEntry<TalentTreeNodeType> entries[] = {
        {TalentTreeNodeType::AllDamage, "AllDamage"},
        {TalentTreeNodeType::AllHealth, "AllHealth"},
        {TalentTreeNodeType::AllCrit, "AllCrit"},
        {TalentTreeNodeType::AllCritDamage, "AllCritDamage"},
        {TalentTreeNodeType::MeleeHealth, "MeleeHealth"},
        {TalentTreeNodeType::MeleeDamage, "MeleeDamage"},
        {TalentTreeNodeType::MeleeBlockChance, "MeleeBlockChance"},
        {TalentTreeNodeType::MeleeCount, "MeleeCount"},
        {TalentTreeNodeType::RangedHealth, "RangedHealth"},
        {TalentTreeNodeType::RangedDamage, "RangedDamage"},
        {TalentTreeNodeType::RangedExtraAttackChance, "RangedExtraAttackChance"},
        {TalentTreeNodeType::RangerCount, "RangerCount"},
        {TalentTreeNodeType::MageHealth, "MageHealth"},
        {TalentTreeNodeType::MageDamage, "MageDamage"},
        {TalentTreeNodeType::MageStatusPower, "MageStatusPower"},
        {TalentTreeNodeType::MageCount, "MageCount"},
        {TalentTreeNodeType::SupportHealth, "SupportHealth"},
        {TalentTreeNodeType::SupportDamage, "SupportDamage"},
        {TalentTreeNodeType::SupportAttackSpeed, "SupportAttackSpeed"},
        {TalentTreeNodeType::SupportCount, "SupportCount"},
        {TalentTreeNodeType::HeroHealth, "HeroHealth"},
        {TalentTreeNodeType::HeroDamage, "HeroDamage"},
    };
};

}  // namespace Code::Data::GameplayData
