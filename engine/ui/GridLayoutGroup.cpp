/*
 * Places children in equal cells, row by row. CellCounts settles the grid's shape for both
 * PreferredSize and Arrange, so the size asked for and the cells placed agree as long as the width
 * stays the same.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CellCounts(size_t count, int& columns, int& rows) {
    int n = static_cast<int>(count);
    if (n == 0) {
        columns = rows = 0;
        return;
    }
    int k = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(k, n);
        // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (n + k - 1) / k;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(k, n);
        columns = (n + k - 1) / k;
    } else {
        float width = GetRectTransform().GetSize().x - padding.left - padding.right;
        // One spacing is added to the width because the last column has none after it: width 320,
        // cells 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps an exact fit from
        // being rounded down to 2.
        int fit = static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
        columns = std::clamp(fit, 1, n);
        rows = (n + columns - 1) / columns;
    }
}

Vector2 GridLayoutGroup::PreferredSize() {
    int columns = 0, rows = 0;
    CellCounts(LayoutChildren().size(), columns, rows);
    auto extent = [](int cells, float cell, float gap) {
        return cells > 0 ? cells * cell + (cells - 1) * gap : 0.f;
    };
    return {padding.left + padding.right + extent(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren();
    int columns = 0, rows = 0;
    CellCounts(children.size(), columns, rows);
    if (columns == 0) return;
    Vector2 size = GetRectTransform().GetSize();
    Vector2 used{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    Vector2 share = AlignmentShares(childAlignment);
    float startX = padding.left + (size.x - padding.left - padding.right - used.x) * share.x;
    // Offsets count from the top, so a vertical share of 1 leaves no free space above the grid.
    float startY = padding.top + (size.y - padding.top - padding.bottom - used.y) * (1.f - share.y);
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        PlaceChild(*children[i], 0, startX + col * (cellSize.x + spacing.x), cellSize.x);
        PlaceChild(*children[i], 1, startY + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

}  // namespace engine
