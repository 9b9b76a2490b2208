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
    remembered_ = false;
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
    rowFirst_.assign(static_cast<size_t>(rows_), columns_);
    rowLast_.assign(static_cast<size_t>(rows_), -1);
    for (size_t i = 0; i < n; ++i) {
        const int cx = std::clamp(static_cast<int>((positions[i].x - minX_) * inverseCell_), 0, columns_ - 1);
        const int cy = std::clamp(static_cast<int>((positions[i].y - minY_) * inverseCell_), 0, rows_ - 1);
        const int c = cy * columns_ + cx;
        rowFirst_[static_cast<size_t>(cy)] = std::min(rowFirst_[static_cast<size_t>(cy)], cx);
        rowLast_[static_cast<size_t>(cy)] = std::max(rowLast_[static_cast<size_t>(cy)], cx);
        cellOf_[i] = c;
        ++cellStart_[static_cast<size_t>(c) + 1];
    }
    for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    items_.resize(n);
    cellPositions_.resize(n);
    cellSizes_.resize(n);
    // Filled in entry order, so each cell lists its entries in ascending order; the places and
    // sizes are copied in cell order, so a cell is read in one run.
    for (size_t i = 0; i < n; ++i) {
        const size_t slot = static_cast<size_t>(cellStart_[static_cast<size_t>(cellOf_[i])]++);
        items_[slot] = static_cast<int>(i);
        cellPositions_[slot] = positions[i];
        cellSizes_[slot] = sizes[i];
    }
    // The fill moved every start to the next cell's; shift them back.
    for (size_t c = cells; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
    // Per cell, the nearest occupied column of its row at or after it and at or before it.
    nextOccupied_.resize(cells);
    previousOccupied_.resize(cells);
    for (int cy = 0; cy < rows_; ++cy) {
        const size_t row = static_cast<size_t>(cy) * static_cast<size_t>(columns_);
        int after = columns_;
        for (int cx = columns_ - 1; cx >= 0; --cx) {
            const size_t c = row + static_cast<size_t>(cx);
            if (cellStart_[c] != cellStart_[c + 1]) after = cx;
            nextOccupied_[c] = after;
        }
        int before = -1;
        for (int cx = 0; cx < columns_; ++cx) {
            const size_t c = row + static_cast<size_t>(cx);
            if (cellStart_[c] != cellStart_[c + 1]) before = cx;
            previousOccupied_[c] = before;
        }
    }
    scan_ = false;
}

int SideGrid::Nearest(engine::Vector2 position, float& value) const {
    if (scan_ || !std::isfinite(position.x) || !std::isfinite(position.y))
        return NearestByScan(positions_, sizes_, position, value);
    // Units often ask twice in a row from where they stand (deciding, then refreshing a state).
    if (remembered_ && position.x == lastPosition_.x && position.y == lastPosition_.y) {
        value = lastValue_;
        return lastBest_;
    }
    const int best = Search(position, value);
    remembered_ = true;
    lastPosition_ = position;
    lastBest_ = best;
    lastValue_ = value;
    return best;
}

int SideGrid::Search(engine::Vector2 position, float& value) const {
    value = std::numeric_limits<float>::max();
    int best = -1;
    const int* const starts = cellStart_.data();
    const int* const items = items_.data();
    const engine::Vector2* const places = cellPositions_.data();
    const float* const sizes = cellSizes_.data();
    const int* const next = nextOccupied_.data();
    const int* const previous = previousOccupied_.data();
    const auto scanCell = [&](size_t c) {
        const size_t end = static_cast<size_t>(starts[c + 1]);
        for (size_t k = static_cast<size_t>(starts[c]); k < end; ++k) {
            const float d = engine::Vector2::Distance(position, places[k]) - sizes[k];
            if (IsBetter(d, items[k], value, best)) {
                value = d;
                best = items[k];
            }
        }
    };
    const auto rowStart = [&](int cy) { return static_cast<size_t>(cy) * static_cast<size_t>(columns_); };
    // The cell a coordinate falls in, by the same rounding the build used, held to the grid.
    const auto cellIndex = [&](float v, float origin, int count) {
        const float f = std::floor((v - origin) * inverseCell_);
        return static_cast<int>(std::clamp(f, 0.f, static_cast<float>(count - 1)));
    };
    // Room for rounding between the cell bands and the cells the entries were put in.
    const auto slack = [&] { return 1e-3f * (cell_ + std::fabs(value) + 1.f); };
    const auto occupied = [&](int cy) { return rowFirst_[static_cast<size_t>(cy)] <= rowLast_[static_cast<size_t>(cy)]; };

    // A first answer from the occupied cells nearest the query's column on either side, in the
    // query's row or, when that row is empty, in the nearest occupied rows above and below.
    const int qx = cellIndex(position.x, minX_, columns_);
    const int qy = cellIndex(position.y, minY_, rows_);
    const auto nearestInRow = [&](int cy) {
        const size_t row = rowStart(cy);
        const int after = next[row + static_cast<size_t>(qx)];
        const int before = previous[row + static_cast<size_t>(qx)];
        if (after < columns_) scanCell(row + static_cast<size_t>(after));
        if (before >= 0 && before != after) scanCell(row + static_cast<size_t>(before));
    };
    if (occupied(qy)) {
        nearestInRow(qy);
    } else {
        for (int cy = qy + 1; cy < rows_; ++cy)
            if (occupied(cy)) {
                nearestInRow(cy);
                break;
            }
        for (int cy = qy - 1; cy >= 0; --cy)
            if (occupied(cy)) {
                nearestInRow(cy);
                break;
            }
    }
    if (best < 0) return -1;

    // Anything that beats or ties the answer lies within its value plus the largest size: sweep
    // the occupied cells of that disc row by row outwards from the query's row, narrowing as the
    // answer improves (the reach only shrinks, so each direction ends at the first row beyond
    // it). Cells seen for the first answer are seen again, which changes nothing.
    const auto sweepRow = [&](int cy) {
        const float room = slack();
        const float reach = value + maxSize_ + room;
        if (reach < 0.f) return false;
        const float bandLow = minY_ + static_cast<float>(cy) * cell_;
        const float rawDy = std::max(bandLow - position.y, position.y - (bandLow + cell_));
        const float dy = std::max(0.f, rawDy - room);
        if (dy > reach) return false;
        if (!occupied(cy)) return true;
        const float halfWidth = std::sqrt(reach * reach - dy * dy) + room;
        const int column0 = cellIndex(position.x - halfWidth, minX_, columns_);
        const int column1 = cellIndex(position.x + halfWidth, minX_, columns_);
        const size_t row = rowStart(cy);
        for (int cx = next[row + static_cast<size_t>(column0)]; cx <= column1;) {
            // A cell of the band whose corner lies beyond the answer as it now stands is passed by.
            const float cellLow = minX_ + static_cast<float>(cx) * cell_;
            const float nowRoom = slack();
            const float nowReach = value + maxSize_ + nowRoom;
            const float cdx = std::max(0.f, std::max(cellLow - position.x, position.x - (cellLow + cell_)) - nowRoom);
            const float cdy = std::max(0.f, rawDy - nowRoom);
            if (nowReach >= 0.f && cdx * cdx + cdy * cdy <= nowReach * nowReach) scanCell(row + static_cast<size_t>(cx));
            if (++cx >= columns_) break;
            cx = next[row + static_cast<size_t>(cx)];
        }
        return true;
    };
    if (value + maxSize_ + slack() < 0.f) return best;
    for (int cy = qy; cy >= 0 && sweepRow(cy); --cy) {
    }
    for (int cy = qy + 1; cy < rows_ && sweepRow(cy); ++cy) {
    }
    return best;
}

}  // namespace Code::Systems
