/*
 * Copies a unit row into a runtime object and computes combat power from that copy, so a change to
 * its health, damage, attackSpeed or cpModifier shows in the next result.
 */
#include "src/data/instances/UnitInstance.h"

namespace Code::Data::GameplayData {

UnitInstance::UnitInstance(const UnitData& row)
    : id(row.id),
      tier(row.tier),
      type(row.type),
      team(row.team),
      group(row.group),
      category(row.category),
      visual(row.visual),
      range(row.range),
      health(row.health),
      damage(row.damage),
      attackSpeed(row.attackSpeed),
      baseDefence(row.baseDefence),
      moveSpeed(row.moveSpeed),
      aoe(row.aoe),
      cpModifier(row.cpModifier),
      targetType(row.targetType),
      pierce(row.pierce),
      projectile(row.projectile),
      aoePercentDamage(row.aoePercentDamage),
      cp(row.cp),
      ability(row.ability),
      cooldownType(row.cooldownType),
      clearCooldown(row.clearCooldown),
      cooldownValue(row.cooldownValue),
      context(row.context),
      abilityValue(row.abilityValue),
      displayDescription(row.displayDescription),
      abilityDescription(row.abilityDescription),
      abilityDescriptionUpgrade(row.abilityDescriptionUpgrade),
      displayName(row.displayName),
      abilityDisplayName(row.abilityDisplayName),
      unitControllerTemplate(row.unitControllerTemplate) {}

// The cp field copied from the row takes no part. With upgradeModifier 0.5, cpModifier 2, health
// 100, damage 10 and attackSpeed 2 the result is 1.5 x 2 x 120 = 360. UnitValue in
// ItemInstance.cpp repeats the product without the upgrade factor, so changing one formula alone
// makes cards and units disagree.
float UnitInstance::GetCombatPower(float upgradeModifier) const {
    return (1.f + upgradeModifier) * cpModifier * (health + damage * attackSpeed);
}

}  // namespace Code::Data::GameplayData
