#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The keys of a unit's stat table; 14 to 25 name abilities and never enter a table.
enum class SkillStat : int32_t {
    None = 0,
    Damage = 1,
    CritChance = 2,
    Health = 3,
    BlockChance = 4,
    Push = 5,
    AttackSpeed = 6,
    DoubleAttackChance = 7,
    DoubleProjectileChance = 8,
    StunChance = 9,
    Lifesteal = 10,
    ExecutionChance = 11,
    DamageReduction = 12,
    ProjectileSize = 13,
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
    Inferno = 26,
    PushPower = 27,
    BurnChance = 28,
    PierceChance = 29,
    ReviveChance = 30,
    FreezeChance = 31,
    MoveSpeed = 32,
    EnemyDebuff = 33,
};

template <>
struct EnumText<SkillStat> {
    static constexpr EnumEntry<SkillStat> entries[] = {
        {SkillStat::None, "None"},
        {SkillStat::Damage, "Damage"},
        {SkillStat::CritChance, "CritChance"},
        {SkillStat::Health, "Health"},
        {SkillStat::BlockChance, "BlockChance"},
        {SkillStat::Push, "Push"},
        {SkillStat::AttackSpeed, "AttackSpeed"},
        {SkillStat::DoubleAttackChance, "DoubleAttackChance"},
        {SkillStat::DoubleProjectileChance, "DoubleProjectileChance"},
        {SkillStat::StunChance, "StunChance"},
        {SkillStat::Lifesteal, "Lifesteal"},
        {SkillStat::ExecutionChance, "ExecutionChance"},
        {SkillStat::DamageReduction, "DamageReduction"},
        {SkillStat::ProjectileSize, "ProjectileSize"},
        {SkillStat::SwordSpin, "SwordSpin"},
        {SkillStat::MultiShot, "MultiShot"},
        {SkillStat::Heal, "Heal"},
        {SkillStat::Haste, "Haste"},
        {SkillStat::ShockWave, "ShockWave"},
        {SkillStat::ChainLightning, "ChainLightning"},
        {SkillStat::LightningStrike, "LightningStrike"},
        {SkillStat::LivingShot, "LivingShot"},
        {SkillStat::ShieldAssault, "ShieldAssault"},
        {SkillStat::SpearThrow, "SpearThrow"},
        {SkillStat::Pindown, "Pindown"},
        {SkillStat::ArrowRain, "ArrowRain"},
        {SkillStat::Inferno, "Inferno"},
        {SkillStat::PushPower, "PushPower"},
        {SkillStat::BurnChance, "BurnChance"},
        {SkillStat::PierceChance, "PierceChance"},
        {SkillStat::ReviveChance, "ReviveChance"},
        {SkillStat::FreezeChance, "FreezeChance"},
        {SkillStat::MoveSpeed, "MoveSpeed"},
        {SkillStat::EnemyDebuff, "EnemyDebuff"},
    };
};

}  // namespace Code::Data::GameplayData
