#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes its element to what its content offers (its layout group's or graphic's sizes), on
// each axis that asks for it.
class ContentSizeFitter : public Component {
public:
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace engine
