#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out in cells of one size, filling rows left to right from the top; the
// number of columns follows the width, or is fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f, 0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    Vector2 PreferredSize() override;

    // Columns and rows for a number of children in the current width.
    void CellCounts(size_t childCount, int& columns, int& rows);
};

}  // namespace engine
