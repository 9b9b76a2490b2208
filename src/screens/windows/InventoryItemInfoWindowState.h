#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/InventoryItemInfoWindowStateController.h"

namespace Code::StateManagement {

// The window that shows an equipped card.
class InventoryItemInfoWindowState : public CommonWindowState<InventoryItemInfoWindowStateController> {
public:
    explicit InventoryItemInfoWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_InventoryItemInfo"; }
};

}  // namespace Code::StateManagement
