#pragma once

#include <cstdint>

#include "src/data/enums/EnumText.h"

namespace Code::Data::GameplayData {

// What an item card does when it is applied.
enum class ActionType : int32_t {
    None = 0,
    Spawn = 1,
    Health = 2,
    Damage = 3,
    BlockChance = 4,
    DoubleAttackChance = 5,
    AttackSpeed = 6,
    Gem = 7,
    CritChance = 8,
    EnemyDebuff = 9,
    DamageReduction = 10,
    PierceChance = 11,
};

template <>
struct EnumText<ActionType> {
    static constexpr EnumEntry<ActionType> entries[] = {
        {ActionType::None, "None"},
        {ActionType::Spawn, "Spawn"},
        {ActionType::Health, "Health"},
        {ActionType::Damage, "Damage"},
        {ActionType::BlockChance, "BlockChance"},
        {ActionType::DoubleAttackChance, "DoubleAttackChance"},
        {ActionType::AttackSpeed, "AttackSpeed"},
        {ActionType::Gem, "Gem"},
        {ActionType::CritChance, "CritChance"},
        {ActionType::EnemyDebuff, "EnemyDebuff"},
        {ActionType::DamageReduction, "DamageReduction"},
        {ActionType::PierceChance, "PierceChance"},
    };
};

}  // namespace Code::Data::GameplayData
