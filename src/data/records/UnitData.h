#pragma once

#include <cstdint>
#include <string>

#include "src/data/enums/CooldownType.h"
#include "src/data/enums/PassiveAbility.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/enums/UnitGroup.h"
#include "src/data/enums/UnitProjectileType.h"
#include "src/data/enums/UnitTargetType.h"
#include "src/data/enums/UnitTeam.h"
#include "src/data/enums/UnitType.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One unit kind, ally or enemy, as the designer made it.
struct UnitData {
    int32_t id = 0;
    // Rank within the unit's line; lower tiers' chance passives fold into higher ones.
    int32_t tier = 0;
    UnitType type{};
    UnitTeam team{};
    UnitGroup group{};
    UnitCategory category{};
    // Art name.
    std::string visual;
    // Path of the unit's view template, pooled by spawning.
    std::string unitControllerTemplate;
    float range = 0.f;
    float health = 0.f;
    // Damage per hit before multipliers.
    float damage = 0.f;
    float attackSpeed = 0.f;
    float baseDefence = 0.f;
    float moveSpeed = 0.f;
    // Area radius of hits.
    float aoe = 0.f;
    // Combat power factor.
    float cpModifier = 0.f;
    UnitTargetType targetType{};
    int32_t pierce = 0;
    UnitProjectileType projectile{};
    // Share of damage dealt in the area.
    float aoePercentDamage = 0.f;
    int32_t cp = 0;
    PassiveAbility ability{};
    CooldownType cooldownType{};
    bool clearCooldown = false;
    // Milliseconds.
    int32_t cooldownValue = 0;
    // Second parameter of the ability.
    float context = 0.f;
    // First parameter of the ability.
    float abilityValue = 0.f;
    std::string displayDescription;
    std::string abilityDescription;
    std::string abilityDescriptionUpgrade;
    std::string abilityDisplayName;
    std::string displayName;
};

inline void from_json(const Json& j, UnitData& r) {
    RecordReader::Fields(
        j, "id", r.id, "tier", r.tier, "type", r.type, "team", r.team, "group", r.group, "category",
        r.category, "visual", r.visual, "unitControllerTemplate", r.unitControllerTemplate, "range", r.range,
        "health", r.health, "damage", r.damage, "attackSpeed", r.attackSpeed, "baseDefence", r.baseDefence,
        "moveSpeed", r.moveSpeed, "aoe", r.aoe, "cpModifier", r.cpModifier, "targetType", r.targetType,
        "pierce", r.pierce, "projectile", r.projectile, "aoePercentDamage", r.aoePercentDamage, "cp", r.cp,
        "ability", r.ability, "cooldownType", r.cooldownType, "clearCooldown", r.clearCooldown,
        "cooldownValue", r.cooldownValue, "context", r.context, "abilityValue", r.abilityValue,
        "displayDescription", r.displayDescription, "abilityDescription", r.abilityDescription,
        "abilityDescriptionUpgrade", r.abilityDescriptionUpgrade, "abilityDisplayName", r.abilityDisplayName,
        "displayName", r.displayName);
}

}  // namespace Code::Data::GameplayData
