/*
 * Copies a hero upgrade row into its runtime object, where four texts change name: DisplayName and
 * DisplayDesc become the Basic pair, AbilityName and AbilityDesc the Special pair.
 */
#include "src/data/instances/HeroUpgradeInstance.h"

namespace Code::Data::GameplayData {

HeroUpgradeInstance::HeroUpgradeInstance(const HeroUpgradeData& row)
    : ID(row.ID),
      Name(row.Name),
      Price(row.Price),
      Parent(row.Parent),
      Category(row.Category),
      Level(row.Level),
      Tier(row.Tier),
      Visual(row.Visual),
      Icon(row.Icon),
      statModifier(row.statModifier),
      Rarity(row.Rarity),
      BasicName(row.DisplayName),
      BasicDesc(row.DisplayDesc),
      SpecialName(row.AbilityName),
      SpecialDesc(row.AbilityDesc) {}

}  // namespace Code::Data::GameplayData
