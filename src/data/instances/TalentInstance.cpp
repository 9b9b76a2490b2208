/*
 * Copies a talent row and keeps the player's level within the talent's range; the constructor and
 * later changes share the clamp in SetLevel.
 */
#include "src/data/instances/TalentInstance.h"

#include <algorithm>

namespace Code::Data::GameplayData {

TalentInstance::TalentInstance(const TalentSourceData& row, int32_t savedLevel)
    : Id(row.ID),
      RowIndex(row.RowIndex),
      Position(row.Position),
      Type(row.Type),
      Icon(row.Icon),
      ParentTalentIds(row.ParentTalentId),
      BonusValue(row.BonusValue),
      Price(row.Price),
      Description(row.Description),
      CompareDescription(row.CompareDescription),
      MaxLevel(std::max(row.MaxLevel, 1)) {
    // Must follow the setting of MaxLevel, which bounds it: a row maximum of 0 becomes 1, so a
    // saved level of 3 ends as 1.
    SetLevel(savedLevel);
}

void TalentInstance::SetLevel(int32_t newLevel) {
    // MaxLevel is public and could be negative; std::clamp is undefined when its upper bound lies
    // below the lower.
    CurrentLevel = std::clamp(newLevel, 0, std::max(MaxLevel, 0));
}

float TalentInstance::GetProgress01() const {
    if (MaxLevel <= 0) return 0.f;
    return std::clamp(static_cast<float>(CurrentLevel) / static_cast<float>(MaxLevel), 0.f, 1.f);
}

}  // namespace Code::Data::GameplayData
