#pragma once

#include <cstdint>
#include <string>

#include "src/data/records/UnitData.h"

namespace Code::Data::GameplayData {

// The runtime copy of a unit row that spawning, the battle and the screens work with.
class UnitInstance {
public:
    UnitInstance() = default;
    explicit UnitInstance(const UnitData& row);

    // (1 + upgradeModifier) x cpModifier x (health + damage x attackSpeed).
    float GetCombatPower(float upgradeModifier) const;

    int32_t id = 0;
    int32_t tier = 0;
    UnitType type{};
    UnitTeam team{};
    UnitGroup group{};
    UnitCategory category{};
    std::string visual;
    float range = 0.f;
    float health = 0.f;
    float damage = 0.f;
    float attackSpeed = 0.f;
    float baseDefence = 0.f;
    float moveSpeed = 0.f;
    float aoe = 0.f;
    float cpModifier = 0.f;
    UnitTargetType targetType{};
    int32_t pierce = 0;
    UnitProjectileType projectile{};
    float aoePercentDamage = 0.f;
    int32_t cp = 0;
    PassiveAbility ability{};
    CooldownType cooldownType{};
    bool clearCooldown = false;
    int32_t cooldownValue = 0;
    float context = 0.f;
    float abilityValue = 0.f;
    std::string displayDescription;
    std::string abilityDescription;
    std::string abilityDescriptionUpgrade;
    std::string displayName;
    std::string abilityDisplayName;
    std::string unitControllerTemplate;
};

}  // namespace Code::Data::GameplayData
