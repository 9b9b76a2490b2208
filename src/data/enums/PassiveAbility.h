/*
 * Numbers the unit abilities, names them for the engine's enum helpers and marks which ones are
 * chance passives. The mark comes from the separate list kChancePassives, which IsChancePassive
 * searches, and not from the number or the name. A new ability therefore needs an enum value and a
 * name entry, and a chance passive needs a place in that list as well.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// The ability a unit row carries. 1 to 9 and 11 are chance passives folded into the
// unit's stats at spawn; the others are run by the passive ability system.
enum class PassiveAbility : int32_t {
    None = 0,
    // Some names also occur in ActionType with other numbers: DoubleAttackChance is 2 here and 5
    // there, and Spawn is 10 here and 1 there. Convert by name, not by cast.
    StunChance = 1,
    DoubleAttackChance = 2,
    BlockChance = 3,
    FreezeChance = 4,
    PushChance = 5,
    BurnChance = 6,
    DoubleProjectileChance = 7,
    CritChance = 8,
    PierceChance = 9,
    // Sits between two chance passives but is not one, so a test such as "value <= 11" would
    // wrongly include it.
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
    // Not the same as ReviveChance, 11, which is a chance passive while this one is not.
    Revive = 29,
};

// The chance passives: the abilities folded into a unit's stats at spawn.
inline constexpr PassiveAbility kChancePassives[] = {
    PassiveAbility::StunChance,  PassiveAbility::DoubleAttackChance,     PassiveAbility::BlockChance,
    PassiveAbility::FreezeChance, PassiveAbility::PushChance,            PassiveAbility::BurnChance,
    PassiveAbility::DoubleProjectileChance, PassiveAbility::CritChance, PassiveAbility::PierceChance,
    PassiveAbility::ReviveChance,
};

// Compares against each listed ability in turn: ReviveChance matches the last entry and gives
// true, while Spawn matches none and gives false. Being constexpr, it can also be used in
// static_assert and other constant expressions.
constexpr bool IsChancePassive(PassiveAbility ability) {
    for (PassiveAbility chance : kChancePassives)
        if (chance == ability) return true;
    // None, and a number cast to the enum that names no member, also end up here.
    return false;
}

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::PassiveAbility> {
    // Entries follow the enum's declared order, and since the values run from 0 to 29 without
    // gaps, each entry's position equals its value.
    static constexpr EnumNameEntry<Code::Data::GameplayData::PassiveAbility> entries[] = {
        {Code::Data::GameplayData::PassiveAbility::None, "None"},
        {Code::Data::GameplayData::PassiveAbility::StunChance, "StunChance"},
        {Code::Data::GameplayData::PassiveAbility::DoubleAttackChance, "DoubleAttackChance"},
        {Code::Data::GameplayData::PassiveAbility::BlockChance, "BlockChance"},
        {Code::Data::GameplayData::PassiveAbility::FreezeChance, "FreezeChance"},
        {Code::Data::GameplayData::PassiveAbility::PushChance, "PushChance"},
        {Code::Data::GameplayData::PassiveAbility::BurnChance, "BurnChance"},
        {Code::Data::GameplayData::PassiveAbility::DoubleProjectileChance, "DoubleProjectileChance"},
        {Code::Data::GameplayData::PassiveAbility::CritChance, "CritChance"},
        {Code::Data::GameplayData::PassiveAbility::PierceChance, "PierceChance"},
        {Code::Data::GameplayData::PassiveAbility::Spawn, "Spawn"},
        {Code::Data::GameplayData::PassiveAbility::ReviveChance, "ReviveChance"},
        {Code::Data::GameplayData::PassiveAbility::SwordSpin, "SwordSpin"},
        {Code::Data::GameplayData::PassiveAbility::MultiShot, "MultiShot"},
        {Code::Data::GameplayData::PassiveAbility::LivingShot, "LivingShot"},
        {Code::Data::GameplayData::PassiveAbility::ArrowShower, "ArrowShower"},
        {Code::Data::GameplayData::PassiveAbility::HealSelf, "HealSelf"},
        {Code::Data::GameplayData::PassiveAbility::GlobalBuff, "GlobalBuff"},
        {Code::Data::GameplayData::PassiveAbility::Headshot, "Headshot"},
        {Code::Data::GameplayData::PassiveAbility::Hurricane, "Hurricane"},
        {Code::Data::GameplayData::PassiveAbility::AirSlice, "AirSlice"},
        {Code::Data::GameplayData::PassiveAbility::Meteor, "Meteor"},
        {Code::Data::GameplayData::PassiveAbility::PoisonWave, "PoisonWave"},
        {Code::Data::GameplayData::PassiveAbility::Starfall, "Starfall"},
        {Code::Data::GameplayData::PassiveAbility::LightningStorm, "LightningStorm"},
        {Code::Data::GameplayData::PassiveAbility::Shockwave, "Shockwave"},
        {Code::Data::GameplayData::PassiveAbility::IceAge, "IceAge"},
        {Code::Data::GameplayData::PassiveAbility::Pindown, "Pindown"},
        {Code::Data::GameplayData::PassiveAbility::BarrelBomb, "BarrelBomb"},
        {Code::Data::GameplayData::PassiveAbility::Revive, "Revive"},
    };
};
