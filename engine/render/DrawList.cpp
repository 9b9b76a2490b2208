/*
 * Numbers items as they arrive and sorts them for drawing.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

DrawItem& DrawList::Add(DrawItem item) {
    item.sequence = next_++;
    items_.push_back(std::move(item));
    // The reference holds only until the next Add, which may move the items.
    return items_.back();
}

void DrawList::Sort() {
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        // std::sort is not stable; the sequence settles ties.
        return a.sequence < b.sequence;
    });
}

void DrawList::Clear() {
    items_.clear();
    next_ = 0;
}

}  // namespace engine
