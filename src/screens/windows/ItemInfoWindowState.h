#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/ItemInfoWindowStateController.h"

namespace Code::StateManagement {

// The window that offers a newly summoned card.
class ItemInfoWindowState : public CommonWindowState<ItemInfoWindowStateController> {
public:
    explicit ItemInfoWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_ItemInfo"; }
};

}  // namespace Code::StateManagement
