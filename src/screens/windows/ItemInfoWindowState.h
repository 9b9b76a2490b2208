#pragma once

#include <memory>
#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/ItemInfoStateData.h"
#include "src/screens/windows/ItemInfoWindowStateController.h"

namespace Code::StateManagement {

// The window that offers a newly summoned card for an empty slot: Equip puts it in the slot,
// closing leaves it waiting on the altar.
class ItemInfoWindowState : public CommonWindowState<Code::UI::ItemInfoWindowStateController> {
public:
    explicit ItemInfoWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_ItemInfo"; }

    void OnEnter(BaseWindowState* previousState, const Payload& data) override;
    void OnAction(WindowAction action, const Payload& data) override;
    void OnExit(BaseWindowState* nextState, const Payload& data) override;

private:
    bool itemHandled = false;
    std::shared_ptr<ItemInfoStateData> stateData;
};

}  // namespace Code::StateManagement
