#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Code::Systems {

// A uniform grid over one side's packed positions, rebuilt once per frame, that answers the
// nearest-by-edge question (least distance minus size) with exactly the answer of a scan in
// list order: the same value, and the earliest entry when several share it. Small or odd sides
// (too few entries, or a position or size that is not finite) are simply scanned. The cells
// hold about two entries each, and each row of cells knows its first and last occupied column,
// so a query looks at a few cells around its answer however dense or wide the side is; a
// question asked again with nothing rebuilt in between is answered from the last answer.
class SideGrid {
public:
    // Indexes the entries; the spans must stay valid and unchanged until the next build.
    void Build(std::span<const engine::Vector2> positions, std::span<const float> sizes);
    // The entry with the least Distance(position, p) - size, or -1 when there is none (value
    // then stays at the largest float).
    int Nearest(engine::Vector2 position, float& value) const;
    // The same question by a scan over the entries in order.
    static int NearestByScan(std::span<const engine::Vector2> positions, std::span<const float> sizes,
                             engine::Vector2 position, float& value);

    bool Scans() const { return scan_; }

private:
    int Search(engine::Vector2 position, float& value) const;

    std::span<const engine::Vector2> positions_;
    std::span<const float> sizes_;
    bool scan_ = true;
    float minX_ = 0.f;
    float minY_ = 0.f;
    float cell_ = 1.f;
    float inverseCell_ = 1.f;
    float maxSize_ = 0.f;
    int columns_ = 0;
    int rows_ = 0;
    // Entry indices grouped by cell, ascending within each; cellStart_[c] is where cell c begins.
    std::vector<int> cellStart_;
    std::vector<int> items_;
    // The entries' places and sizes in the order of items_.
    std::vector<engine::Vector2> cellPositions_;
    std::vector<float> cellSizes_;
    std::vector<int> cellOf_;
    // Per cell, the first occupied column of its row at or after it (columns_: none) and the
    // last at or before it (-1: none), so a query steps over empty cells at once.
    std::vector<int> nextOccupied_;
    std::vector<int> previousOccupied_;
    // Per row of cells, the first and last column holding an entry (first > last: none).
    std::vector<int> rowFirst_;
    std::vector<int> rowLast_;
    // The last question and its answer since the build.
    mutable bool remembered_ = false;
    mutable engine::Vector2 lastPosition_;
    mutable int lastBest_ = -1;
    mutable float lastValue_ = 0.f;
};

}  // namespace Code::Systems
