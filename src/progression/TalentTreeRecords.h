#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "src/data/enums/TalentTreeNodePosition.h"

namespace Code::UI {

// One talent node as the tree view shows it, made by the talent manager.
struct TalentTreeNodeData {
    TalentTreeNodeData() = default;
    TalentTreeNodeData(int32_t talentId, int32_t rowIndex, Code::Data::GameplayData::TalentTreeNodePosition position,
                       std::string icon, float progress01, int32_t currentLevel, int32_t maxLevel)
        : talentId(talentId),
          rowIndex(rowIndex),
          position(position),
          icon(std::move(icon)),
          progress01(progress01),
          currentLevel(currentLevel),
          maxLevel(maxLevel) {}

    int32_t talentId = 0;
    int32_t rowIndex = 0;
    Code::Data::GameplayData::TalentTreeNodePosition position{};
    // The icon's name; empty keeps the node template's icon.
    std::string icon;
    float progress01 = 0.f;
    int32_t currentLevel = 0;
    int32_t maxLevel = 0;
};

// One line of the tree, from the node at (row, index within the row) to another.
struct TalentConnectionDefinition {
    TalentConnectionDefinition() = default;
    TalentConnectionDefinition(int32_t fromRowIndex, int32_t fromIndexInRow, int32_t toRowIndex, int32_t toIndexInRow)
        : fromRowIndex(fromRowIndex), fromIndexInRow(fromIndexInRow), toRowIndex(toRowIndex), toIndexInRow(toIndexInRow) {}

    int32_t fromRowIndex = 0;
    int32_t fromIndexInRow = 0;
    int32_t toRowIndex = 0;
    int32_t toIndexInRow = 0;

    friend bool operator==(const TalentConnectionDefinition&, const TalentConnectionDefinition&) = default;
};

// What the talents page draws: every node row by row, the highest row and every line.
struct TalentStateData {
    std::vector<TalentTreeNodeData> allTalents;
    int32_t maxRowIndex = 0;
    // The talent manager's own list, not a copy.
    const std::vector<TalentConnectionDefinition>* allConnections = nullptr;
};

}  // namespace Code::UI
