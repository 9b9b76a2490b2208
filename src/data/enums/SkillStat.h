/*
 * Gives unit stats and abilities one shared numbering, with a text name for each. The stat keys
 * lie in two runs, 1 to 13 and 26 to 33, with the abilities between them, so code that walks the
 * numbers from end to end passes through members that are not stat keys. The enum and its name
 * table list the same members and have to be kept in step.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The keys of a unit's stat table; 14 to 25 name abilities and never enter a table.
enum class SkillStat : int32_t {
    // Zero is kept for no stat, so a value-initialised SkillStat does not read as Damage.
    None = 0,
    Damage = 1,
    CritChance = 2,
    Health = 3,
    BlockChance = 4,
    // Push and PushPower (27) are separate keys with separate numbers; a value stored under one is
    // not found under the other.
    Push = 5,
    AttackSpeed = 6,
    DoubleAttackChance = 7,
    DoubleProjectileChance = 8,
    StunChance = 9,
    Lifesteal = 10,
    ExecutionChance = 11,
    DamageReduction = 12,
    ProjectileSize = 13,
    // First of the ability names. The run ends at ArrowRain, so a test for an ability is 14 <= n
    // and n <= 25: MultiShot (15) passes, ProjectileSize (13) and Inferno (26) do not.
    SwordSpin = 14,
    MultiShot = 15,
    Heal = 16,
    Haste = 17,
    ShockWave = 18,
    ChainLightning = 19,
    LightningStrike = 20,
    LivingShot = 21,
    ShieldAssault = 22,
    SpearThrow = 23,
    Pindown = 24,
    ArrowRain = 25,
    // The stat keys resume here. A new stat belongs after EnemyDebuff, at 34 or above, because a
    // number from 14 to 25 would fall among the abilities.
    Inferno = 26,
    PushPower = 27,
    BurnChance = 28,
    PierceChance = 29,
    ReviveChance = 30,
    FreezeChance = 31,
    MoveSpeed = 32,
    EnemyDebuff = 33,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::SkillStat> {
    // Thirty-four rows, one for each number from 0 to 33 without a gap.
    static constexpr EnumNameEntry<Code::Data::GameplayData::SkillStat> entries[] = {
        {Code::Data::GameplayData::SkillStat::None, "None"},
        {Code::Data::GameplayData::SkillStat::Damage, "Damage"},
        {Code::Data::GameplayData::SkillStat::CritChance, "CritChance"},
        {Code::Data::GameplayData::SkillStat::Health, "Health"},
        {Code::Data::GameplayData::SkillStat::BlockChance, "BlockChance"},
        {Code::Data::GameplayData::SkillStat::Push, "Push"},
        {Code::Data::GameplayData::SkillStat::AttackSpeed, "AttackSpeed"},
        {Code::Data::GameplayData::SkillStat::DoubleAttackChance, "DoubleAttackChance"},
        {Code::Data::GameplayData::SkillStat::DoubleProjectileChance, "DoubleProjectileChance"},
        {Code::Data::GameplayData::SkillStat::StunChance, "StunChance"},
        {Code::Data::GameplayData::SkillStat::Lifesteal, "Lifesteal"},
        {Code::Data::GameplayData::SkillStat::ExecutionChance, "ExecutionChance"},
        {Code::Data::GameplayData::SkillStat::DamageReduction, "DamageReduction"},
        {Code::Data::GameplayData::SkillStat::ProjectileSize, "ProjectileSize"},
        {Code::Data::GameplayData::SkillStat::SwordSpin, "SwordSpin"},
        {Code::Data::GameplayData::SkillStat::MultiShot, "MultiShot"},
        {Code::Data::GameplayData::SkillStat::Heal, "Heal"},
        {Code::Data::GameplayData::SkillStat::Haste, "Haste"},
        {Code::Data::GameplayData::SkillStat::ShockWave, "ShockWave"},
        {Code::Data::GameplayData::SkillStat::ChainLightning, "ChainLightning"},
        {Code::Data::GameplayData::SkillStat::LightningStrike, "LightningStrike"},
        {Code::Data::GameplayData::SkillStat::LivingShot, "LivingShot"},
        {Code::Data::GameplayData::SkillStat::ShieldAssault, "ShieldAssault"},
        {Code::Data::GameplayData::SkillStat::SpearThrow, "SpearThrow"},
        {Code::Data::GameplayData::SkillStat::Pindown, "Pindown"},
        {Code::Data::GameplayData::SkillStat::ArrowRain, "ArrowRain"},
        {Code::Data::GameplayData::SkillStat::Inferno, "Inferno"},
        {Code::Data::GameplayData::SkillStat::PushPower, "PushPower"},
        {Code::Data::GameplayData::SkillStat::BurnChance, "BurnChance"},
        {Code::Data::GameplayData::SkillStat::PierceChance, "PierceChance"},
        {Code::Data::GameplayData::SkillStat::ReviveChance, "ReviveChance"},
        {Code::Data::GameplayData::SkillStat::FreezeChance, "FreezeChance"},
        {Code::Data::GameplayData::SkillStat::MoveSpeed, "MoveSpeed"},
        {Code::Data::GameplayData::SkillStat::EnemyDebuff, "EnemyDebuff"},
    };
};
