#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// The ability a unit row carries. 1 to 9 and 11 are chance passives folded into the
// unit's stats at spawn; the others are run by the passive ability system.
enum class PassiveAbility : int32_t {
    None = 0,
    StunChance = 1,
    DoubleAttackChance = 2,
    BlockChance = 3,
    FreezeChance = 4,
    PushChance = 5,
    BurnChance = 6,
    DoubleProjectileChance = 7,
    CritChance = 8,
    PierceChance = 9,
    Spawn = 10,
    ReviveChance = 11,
    SwordSpin = 12,
    MultiShot = 13,
    LivingShot = 14,
    ArrowShower = 15,
    HealSelf = 16,
    GlobalBuff = 17,
    Headshot = 18,
    Hurricane = 19,
    AirSlice = 20,
    Meteor = 21,
    PoisonWave = 22,
    Starfall = 23,
    LightningStorm = 24,
    Shockwave = 25,
    IceAge = 26,
    Pindown = 27,
    BarrelBomb = 28,
    Revive = 29,
};

template <>
struct EnumText<PassiveAbility> {
    static constexpr EnumEntry<PassiveAbility> entries[] = {
        {PassiveAbility::None, "None"},
        {PassiveAbility::StunChance, "StunChance"},
        {PassiveAbility::DoubleAttackChance, "DoubleAttackChance"},
        {PassiveAbility::BlockChance, "BlockChance"},
        {PassiveAbility::FreezeChance, "FreezeChance"},
        {PassiveAbility::PushChance, "PushChance"},
        {PassiveAbility::BurnChance, "BurnChance"},
        {PassiveAbility::DoubleProjectileChance, "DoubleProjectileChance"},
        {PassiveAbility::CritChance, "CritChance"},
        {PassiveAbility::PierceChance, "PierceChance"},
        {PassiveAbility::Spawn, "Spawn"},
        {PassiveAbility::ReviveChance, "ReviveChance"},
        {PassiveAbility::SwordSpin, "SwordSpin"},
        {PassiveAbility::MultiShot, "MultiShot"},
        {PassiveAbility::LivingShot, "LivingShot"},
        {PassiveAbility::ArrowShower, "ArrowShower"},
        {PassiveAbility::HealSelf, "HealSelf"},
        {PassiveAbility::GlobalBuff, "GlobalBuff"},
        {PassiveAbility::Headshot, "Headshot"},
        {PassiveAbility::Hurricane, "Hurricane"},
        {PassiveAbility::AirSlice, "AirSlice"},
        {PassiveAbility::Meteor, "Meteor"},
        {PassiveAbility::PoisonWave, "PoisonWave"},
        {PassiveAbility::Starfall, "Starfall"},
        {PassiveAbility::LightningStorm, "LightningStorm"},
        {PassiveAbility::Shockwave, "Shockwave"},
        {PassiveAbility::IceAge, "IceAge"},
        {PassiveAbility::Pindown, "Pindown"},
        {PassiveAbility::BarrelBomb, "BarrelBomb"},
        {PassiveAbility::Revive, "Revive"},
    };
};

}  // namespace Code::Data::GameplayData
