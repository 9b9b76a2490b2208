#include "src/battle/systems/SideGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Code::Systems {

namespace {

// Below this many entries a scan is as quick as the grid.
constexpr size_t kMinGridEntries = 32;
// The grid aims at about this many entries a cell.
constexpr float kEntriesPerCell = 2.f;
// Cells along either axis at most.
constexpr int kMaxCellsPerAxis = 512;

bool IsBetter(float d, int i, float best, int bestIndex) {
    return d < best || (bestIndex >= 0 && d == best && i < bestIndex);
}

}  // namespace

int SideGrid::NearestByScan(std::span<const engine::Vector2> positions, std::span<const float> sizes,
                            engine::Vector2 position, float& value) {
    value = std::numeric_limits<float>::max();
    int best = -1;
    for (size_t i = 0; i < positions.size(); ++i) {
        const float d = engine::Vector2::Distance(position, positions[i]) - sizes[i];
        if (d < value) {
            value = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void SideGrid::Build(std::span<const engine::Vector2> positions, std::span<const float> sizes) {
    positions_ = positions;
    sizes_ = sizes;
    scan_ = true;
    const size_t n = positions.size();
    if (n < kMinGridEntries || sizes.size() != n) return;
    float maxX = -std::numeric_limits<float>::infinity();
    float maxY = maxX;
    minX_ = std::numeric_limits<float>::infinity();
    minY_ = minX_;
    maxSize_ = -std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector2 p = positions[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(sizes[i])) return;
        minX_ = std::min(minX_, p.x);
        minY_ = std::min(minY_, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        maxSize_ = std::max(maxSize_, sizes[i]);
    }
    const float width = maxX - minX_;
    const float height = maxY - minY_;
    if (!std::isfinite(width) || !std::isfinite(height)) return;
    const float area = std::max(width * height, 1e-6f);
    float cell = std::sqrt(area * kEntriesPerCell / static_cast<float>(n));
    cell = std::max({cell, width / kMaxCellsPerAxis, height / kMaxCellsPerAxis, 1e-3f});
    if (!std::isfinite(cell)) return;
    cell_ = cell;
    inverseCell_ = 1.f / cell;
    columns_ = std::clamp(static_cast<int>(width * inverseCell_) + 1, 1, kMaxCellsPerAxis + 1);
    rows_ = std::clamp(static_cast<int>(height * inverseCell_) + 1, 1, kMaxCellsPerAxis + 1);

    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    cellOf_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const int cx = std::clamp(static_cast<int>((positions[i].x - minX_) * inverseCell_), 0, columns_ - 1);
        const int cy = std::clamp(static_cast<int>((positions[i].y - minY_) * inverseCell_), 0, rows_ - 1);
        const int c = cy * columns_ + cx;
        cellOf_[i] = c;
        ++cellStart_[static_cast<size_t>(c) + 1];
    }
    for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    items_.resize(n);
    // Filled in entry order, so each cell lists its entries in ascending order.
    for (size_t i = 0; i < n; ++i) {
        int& slot = cellStart_[static_cast<size_t>(cellOf_[i])];
        items_[static_cast<size_t>(slot++)] = static_cast<int>(i);
    }
    // The fill moved every start to the next cell's; shift them back.
    for (size_t c = cells; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
    scan_ = false;
}

int SideGrid::Nearest(engine::Vector2 position, float& value) const {
    if (scan_ || !std::isfinite(position.x) || !std::isfinite(position.y))
        return NearestByScan(positions_, sizes_, position, value);
    value = std::numeric_limits<float>::max();
    int best = -1;
    // The query's cell, held just outside the grid when the query lies beyond it: every cell k
    // rings away is then at least (k - 1) cells from the query.
    const float fx = std::floor((position.x - minX_) * inverseCell_);
    const float fy = std::floor((position.y - minY_) * inverseCell_);
    const int qx = static_cast<int>(std::clamp(fx, -1.f, static_cast<float>(columns_)));
    const int qy = static_cast<int>(std::clamp(fy, -1.f, static_cast<float>(rows_)));
    const int lastRing = std::max(columns_, rows_) + 2;

    const auto visitCell = [&](int cx, int cy) {
        // The nearest point of the cell's box; an entry of the cell is at least that far, less
        // the side's largest size. The slack covers rounding in the cell assignment.
        const float boxX = minX_ + static_cast<float>(cx) * cell_;
        const float boxY = minY_ + static_cast<float>(cy) * cell_;
        const float dx = std::max({0.f, boxX - position.x, position.x - (boxX + cell_)});
        const float dy = std::max({0.f, boxY - position.y, position.y - (boxY + cell_)});
        const float bound = std::sqrt(dx * dx + dy * dy) - maxSize_;
        if (best >= 0 && bound > value + 1e-3f * (cell_ + std::fabs(value) + 1.f)) return;
        const size_t c = static_cast<size_t>(cy) * static_cast<size_t>(columns_) + static_cast<size_t>(cx);
        for (int k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
            const int i = items_[static_cast<size_t>(k)];
            const size_t at = static_cast<size_t>(i);
            const float d = engine::Vector2::Distance(position, positions_[at]) - sizes_[at];
            if (IsBetter(d, i, value, best)) {
                value = d;
                best = i;
            }
        }
    };

    for (int ring = 0; ring <= lastRing; ++ring) {
        if (best >= 0) {
            const float ringBound = static_cast<float>(ring - 1) * cell_ - maxSize_;
            if (ringBound > value + 1e-3f * (cell_ + std::fabs(value) + 1.f)) break;
        }
        const int y0 = std::max(qy - ring, 0);
        const int y1 = std::min(qy + ring, rows_ - 1);
        const int x0 = std::max(qx - ring, 0);
        const int x1 = std::min(qx + ring, columns_ - 1);
        if (y0 > y1 || x0 > x1) continue;
        for (int cy = y0; cy <= y1; ++cy) {
            if (cy == qy - ring || cy == qy + ring) {
                for (int cx = x0; cx <= x1; ++cx) visitCell(cx, cy);
            } else {
                if (qx - ring >= 0) visitCell(qx - ring, cy);
                if (ring > 0 && qx + ring < columns_) visitCell(qx + ring, cy);
            }
        }
    }
    return best;
}

}  // namespace Code::Systems
