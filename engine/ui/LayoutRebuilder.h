#pragma once

#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// The sizes an element offers to layout: minimum, preferred and flexible on each axis.
struct LayoutSizes {
    Vector2 min;
    Vector2 preferred;
    Vector2 flexible;
};

// Runs layout: size fitters, layout groups, scroll views and every rectangle's transform,
// from an element down through its subtree; and reads the sizes elements offer to layout.
class LayoutRebuilder {
public:
    // Lays the element and everything below it out now (the forced rebuild).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // The layout pass of one tree, as the canvases run it each frame.
    static void RebuildTree(RectTransform& rect);
    // What an element offers: its layout element's values where set, else its layout group's
    // or graphic's sizes.
    static LayoutSizes SizesOf(RectTransform& rect);
};

}  // namespace engine
