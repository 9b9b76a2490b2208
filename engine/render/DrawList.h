#pragma once

#include <vector>

#include "engine/render/DrawItem.h"

namespace engine {

// The items of one frame, sorted back to front by sorting layer, order in layer, depth
// (larger first) and submission order.
class DrawList {
public:
    DrawItem& Add(DrawItem item);
    void Sort();
    void Clear();
    const std::vector<DrawItem>& Items() const { return items_; }
    size_t Size() const { return items_.size(); }

private:
    std::vector<DrawItem> items_;
    uint32_t next_ = 0;
};

}  // namespace engine
