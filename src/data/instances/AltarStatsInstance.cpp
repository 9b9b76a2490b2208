/*
 * Builds an altar level by copying its table row field by field, without checking or changing the
 * values.
 */
#include "src/data/instances/AltarStatsInstance.h"

namespace Code::Data::GameplayData {

AltarStatsInstance::AltarStatsInstance(const AltarStatsData& row)
    : id(row.id),
      level(row.level),
      visual(row.visual),
      upgradePrice(row.upgradePrice),
      upgradeDuration(row.upgradeDuration),
      tierChances(row.tierChances) {}

}  // namespace Code::Data::GameplayData
