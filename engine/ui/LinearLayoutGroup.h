#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays the children out in one row or one column with spacing between them. When it controls
// the children's size they take their preferred size, and free space goes to the flexible ones
// (all of them when forced to expand); otherwise they keep their own size. Children are aligned
// by childAlignment where space is left over.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void Arrange() override;
    Vector2 PreferredSize() override;
    Vector2 MinSize() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    // Total of the children's sizes along an axis (0 horizontal, 1 vertical), with padding.
    float Total(int axis, bool preferred);
    bool vertical_;
};

// A row of children, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// A column of children, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
