/*
 * Copies a stage row into the runtime object, minimum and maximum unchanged for each of the eight
 * rarities; nothing is ordered or clamped here, so readers get exactly the numbers the row holds.
 */
#include "src/data/instances/ItemLevelsInstance.h"

namespace Code::Data::GameplayData {

ItemLevelsInstance::ItemLevelsInstance(const ItemLevelsData& row)
    : stageID(row.stageID),
      commonMin(row.commonMin),
      commonMax(row.commonMax),
      uncommonMin(row.uncommonMin),
      uncommonMax(row.uncommonMax),
      rareMin(row.rareMin),
      rareMax(row.rareMax),
      epicMin(row.epicMin),
      epicMax(row.epicMax),
      legendaryMin(row.legendaryMin),
      legendaryMax(row.legendaryMax),
      mythicMin(row.mythicMin),
      mythicMax(row.mythicMax),
      transcendentMin(row.transcendentMin),
      transcendentMax(row.transcendentMax),
      godlyMin(row.godlyMin),
      godlyMax(row.godlyMax) {}

}  // namespace Code::Data::GameplayData
