/*
 * Numbers the talent bonuses in blocks by who receives them, and pairs each with its text name.
 * The blocks start at 1 for everyone, 10 for melee, 20 for ranged, 30 for mages and 40 for
 * support, with the hero bonuses following directly on the support ones.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The kind of bonus a talent node gives.
enum class TalentTreeNodeType : int32_t {
    // There is no member for 0, so a value-initialised TalentTreeNodeType names no bonus. This
    // block puts damage before health, the reverse of the blocks that follow.
    AllDamage = 1,
    AllHealth = 2,
    AllCrit = 3,
    AllCritDamage = 4,
    // From here to SupportCount the last digit follows one pattern: 0 health, 1 damage, 2 a bonus
    // particular to the block, 3 count. MageCount, for example, is 33.
    MeleeHealth = 10,
    MeleeDamage = 11,
    MeleeBlockChance = 12,
    MeleeCount = 13,
    RangedHealth = 20,
    RangedDamage = 21,
    RangedExtraAttackChance = 22,
    // Spelt Ranger, unlike the other members of its block; the name table has the same spelling,
    // so text for this bonus must use it.
    RangerCount = 23,
    MageHealth = 30,
    MageDamage = 31,
    MageStatusPower = 32,
    MageCount = 33,
    SupportHealth = 40,
    SupportDamage = 41,
    SupportAttackSpeed = 42,
    SupportCount = 43,
    // The hero bonuses share the forties with support, so number / 10 does not separate them: 44 /
    // 10 and 40 / 10 both give 4.
    HeroHealth = 44,
    HeroDamage = 45,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::TalentTreeNodeType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::TalentTreeNodeType> entries[] = {
        {Code::Data::GameplayData::TalentTreeNodeType::AllDamage, "AllDamage"},
        {Code::Data::GameplayData::TalentTreeNodeType::AllHealth, "AllHealth"},
        {Code::Data::GameplayData::TalentTreeNodeType::AllCrit, "AllCrit"},
        {Code::Data::GameplayData::TalentTreeNodeType::AllCritDamage, "AllCritDamage"},
        {Code::Data::GameplayData::TalentTreeNodeType::MeleeHealth, "MeleeHealth"},
        {Code::Data::GameplayData::TalentTreeNodeType::MeleeDamage, "MeleeDamage"},
        {Code::Data::GameplayData::TalentTreeNodeType::MeleeBlockChance, "MeleeBlockChance"},
        {Code::Data::GameplayData::TalentTreeNodeType::MeleeCount, "MeleeCount"},
        {Code::Data::GameplayData::TalentTreeNodeType::RangedHealth, "RangedHealth"},
        {Code::Data::GameplayData::TalentTreeNodeType::RangedDamage, "RangedDamage"},
        {Code::Data::GameplayData::TalentTreeNodeType::RangedExtraAttackChance, "RangedExtraAttackChance"},
        {Code::Data::GameplayData::TalentTreeNodeType::RangerCount, "RangerCount"},
        {Code::Data::GameplayData::TalentTreeNodeType::MageHealth, "MageHealth"},
        {Code::Data::GameplayData::TalentTreeNodeType::MageDamage, "MageDamage"},
        {Code::Data::GameplayData::TalentTreeNodeType::MageStatusPower, "MageStatusPower"},
        {Code::Data::GameplayData::TalentTreeNodeType::MageCount, "MageCount"},
        {Code::Data::GameplayData::TalentTreeNodeType::SupportHealth, "SupportHealth"},
        {Code::Data::GameplayData::TalentTreeNodeType::SupportDamage, "SupportDamage"},
        {Code::Data::GameplayData::TalentTreeNodeType::SupportAttackSpeed, "SupportAttackSpeed"},
        {Code::Data::GameplayData::TalentTreeNodeType::SupportCount, "SupportCount"},
        {Code::Data::GameplayData::TalentTreeNodeType::HeroHealth, "HeroHealth"},
        {Code::Data::GameplayData::TalentTreeNodeType::HeroDamage, "HeroDamage"},
    };
};
