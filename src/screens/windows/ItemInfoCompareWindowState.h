#pragma once

#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/ItemInfoCompareWindowStateController.h"

namespace Code::StateManagement {

// The window that sets a summoned card against the equipped one.
class ItemInfoCompareWindowState : public CommonWindowState<ItemInfoCompareWindowStateController> {
public:
    explicit ItemInfoCompareWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_ItemInfo_Compare"; }
};

}  // namespace Code::StateManagement
