/*
 * Gives each item card action a fixed number and a text name, so that the engine's enum helpers
 * can convert between the two. The enum and the name table are separate lists, and a new member
 * has to be added to both.
 */
#pragma once

#include <cstdint>

#include "engine/json/EnumNames.h"

namespace Code::Data::GameplayData {

// What an item card does when it is applied.
enum class ActionType : int32_t {
    // Zero is None, so a value-initialised ActionType means no action.
    None = 0,
    Spawn = 1,
    Health = 2,
    Damage = 3,
    // PassiveAbility has a member of this name with the value 3, so never cast between the two
    // enums.
    BlockChance = 4,
    DoubleAttackChance = 5,
    AttackSpeed = 6,
    Gem = 7,
    CritChance = 8,
    EnemyDebuff = 9,
    DamageReduction = 10,
    PierceChance = 11,
};

}  // namespace Code::Data::GameplayData

template <>
struct engine::EnumNames<Code::Data::GameplayData::ActionType> {
    static constexpr EnumNameEntry<Code::Data::GameplayData::ActionType> entries[] = {
        {Code::Data::GameplayData::ActionType::None, "None"},
        {Code::Data::GameplayData::ActionType::Spawn, "Spawn"},
        {Code::Data::GameplayData::ActionType::Health, "Health"},
        {Code::Data::GameplayData::ActionType::Damage, "Damage"},
        {Code::Data::GameplayData::ActionType::BlockChance, "BlockChance"},
        {Code::Data::GameplayData::ActionType::DoubleAttackChance, "DoubleAttackChance"},
        {Code::Data::GameplayData::ActionType::AttackSpeed, "AttackSpeed"},
        {Code::Data::GameplayData::ActionType::Gem, "Gem"},
        {Code::Data::GameplayData::ActionType::CritChance, "CritChance"},
        {Code::Data::GameplayData::ActionType::EnemyDebuff, "EnemyDebuff"},
        {Code::Data::GameplayData::ActionType::DamageReduction, "DamageReduction"},
        {Code::Data::GameplayData::ActionType::PierceChance, "PierceChance"},
    };
};
