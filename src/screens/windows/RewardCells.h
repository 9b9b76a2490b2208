#pragma once

#include <string>

#include "src/widgets/items/RewardData.h"

namespace engine {
class SceneObject;
}

namespace Code::UI {
class RewardItemUI;
}

namespace Code::StateManagement {

// The reward cells of the dungeon windows, made from the cell template under a parent.
class RewardCells {
public:
    // Removes the cells a previous fill left.
    static void Clear(engine::SceneObject* parent);
    // Makes one cell from templatePath under parent and fills it; none without a template.
    static Code::UI::RewardItemUI* Add(const std::string& templatePath, engine::SceneObject* parent,
                                       const Code::UI::Items::RewardData& data);
};

}  // namespace Code::StateManagement
