#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Gives everything drawn by the effects on its object and below one shared sorting layer and
// order, so an effect sorts as a whole.
class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
