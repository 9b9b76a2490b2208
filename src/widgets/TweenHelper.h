#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/motion/Sequence.h"

namespace engine {
class Label;
}

// Counts a number label from one integer to another in twenty visible steps, on unscaled time
// so counters keep counting while the game stands still.
class TweenHelper {
public:
    using Callback = std::function<void()>;

    // 0.1 s wait, then 0.25 s of counting; the callback (may be empty) runs at the end.
    static engine::Sequence CountValueTween(int32_t from, int32_t to, engine::Label& text, Callback callback);
    // The count followed by a punch of the label's size; the callback runs 0.625 s after the call.
    static engine::Sequence CombatPowerTween(int32_t from, int32_t to, engine::Label& text, Callback callback);

    // The twenty values a count shows: evenly spaced from `from`, the last exactly `to`.
    static std::array<float, 20> StepTable(int32_t from, int32_t to);
    // The step shown at a point v (0..20) of the count.
    static int StepIndex(float v);

private:
    static engine::Sequence StartCount(int32_t from, int32_t to, engine::Label& text);
};
