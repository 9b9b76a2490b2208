#pragma once

#include <memory>
#include <string>

#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/ItemInfoCompareStateData.h"
#include "src/screens/windows/ItemInfoCompareWindowStateController.h"

namespace Code::StateManagement {

// The window that compares a new card with the one in its slot: Equip swaps them (the old card
// becomes the one waiting), Sell turns the lower card into coins and closes.
class ItemInfoCompareWindowState : public CommonWindowState<Code::UI::ItemInfoCompareWindowStateController> {
public:
    explicit ItemInfoCompareWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_ItemInfo_Compare"; }

    void OnEnter(BaseWindowState* previousState, const Payload& data) override;
    void OnAction(WindowAction action, const Payload& data) override;
    void OnExit(BaseWindowState* nextState, const Payload& data) override;

private:
    void Sell();
    void Equip();

    std::shared_ptr<ItemInfoCompareStateData> stateData;
    bool itemHandled = false;
};

}  // namespace Code::StateManagement
