#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Where content sits inside a rectangle: a row (upper, middle, lower) and a column.
enum class Alignment : int32_t {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// The alignment as shares of the free space: x from the left, y from the bottom (0, 0.5, 1).
constexpr Vector2 AlignmentShares(Alignment a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
