#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/records/TalentSourceData.h"

namespace Code::Data::GameplayData {

// One talent node at run time with the player's level in it.
class TalentInstance {
public:
    TalentInstance() = default;
    // MaxLevel is the row's, at least 1; the saved level is clamped into 0..MaxLevel.
    TalentInstance(const TalentSourceData& row, int32_t savedLevel);

    // Sets CurrentLevel, clamped into 0..MaxLevel.
    void SetLevel(int32_t newLevel);
    // CurrentLevel / MaxLevel clamped into 0..1; 0 when MaxLevel is 0 or below.
    float GetProgress01() const;
    bool IsUnlocked() const { return CurrentLevel > 0; }

    int32_t Id = 0;
    int32_t RowIndex = 0;
    TalentTreeNodePosition Position{};
    TalentTreeNodeType Type{};
    std::string Icon;
    std::vector<int32_t> ParentTalentIds;
    float BonusValue = 0.f;
    float Price = 0.f;
    std::string Description;
    std::string CompareDescription;
    int32_t MaxLevel = 1;
    int32_t CurrentLevel = 0;
    // Never filled.
    std::string Name;
};

}  // namespace Code::Data::GameplayData
