#pragma once

#include "engine/core/Component.h"

namespace engine {

// What an element asks of the layout group it sits in: minimum, preferred and flexible sizes
// (negative: no say), or to be left out of the layout entirely.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.f;
    float minHeight = -1.f;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    float flexibleWidth = -1.f;
    float flexibleHeight = -1.f;
};

}  // namespace engine
