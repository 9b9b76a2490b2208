/*
 * Describes a talent node by its place in the tree, its parents, its price and its bonus, in a
 * plain value that from_json fills from a JSON object.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/enums/TalentTreeNodePosition.h"
#include "src/data/enums/TalentTreeNodeType.h"
#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One node of the talent tree.
struct TalentSourceData {
    int32_t ID = 0;
    // A list, so a node can name several parents, or none when it is empty.
    std::vector<int32_t> ParentTalentId;
    int32_t RowIndex = 0;
    TalentTreeNodePosition Position{};
    TalentTreeNodeType Type{};
    std::string Icon;
    // Starts at 1, unlike the other numbers, so a default node still has one level.
    int32_t MaxLevel = 1;
    float BonusValue = 0.f;
    float Price = 0.f;
    std::string Description;
    std::string CompareDescription;
};

inline void from_json(const Json& j, TalentSourceData& r) {
    RecordReader::Fields(j, "ID", r.ID, "ParentTalentId", r.ParentTalentId, "RowIndex", r.RowIndex,
                         "Position", r.Position, "Type", r.Type, "Icon", r.Icon, "MaxLevel", r.MaxLevel,
                         "BonusValue", r.BonusValue, "Price", r.Price, "Description", r.Description,
                         "CompareDescription", r.CompareDescription);
}

}  // namespace Code::Data::GameplayData
