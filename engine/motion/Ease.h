#pragma once

#include <cstdint>

namespace engine {

// The easing shapes a tween can follow from its start to its end value.
enum class Ease : int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Evaluates easing shapes over normalised time.
class Easing {
public:
    // The ease a tween takes when none is set.
    static constexpr Ease Default = Ease::OutQuad;

    // The eased progress at t in [0, 1]; 0 maps to 0 and 1 to 1 for every shape.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
