#pragma once

#include "engine/core/Component.h"

namespace Code::Gameplay {

// Moves its object down, when it starts, in proportion to the screen's unsafe top margin (a
// notch), so that what it carries is not hidden under it.
class SafeSpaceRepositioner : public engine::Component {
public:
    void OnFirstFrame() override;
};

}  // namespace Code::Gameplay
