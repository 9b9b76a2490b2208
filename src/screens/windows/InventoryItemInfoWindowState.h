#pragma once

#include <optional>
#include <string>

#include "src/data/collections/ProjectColorCollection.h"
#include "src/screens/CommonWindowState.h"
#include "src/screens/windows/InventoryItemInfoWindowStateController.h"

namespace Code::StateManagement {

// The window that shows the card in an equipment slot, read only.
class InventoryItemInfoWindowState : public CommonWindowState<InventoryItemInfoWindowStateController> {
public:
    explicit InventoryItemInfoWindowState(WindowStateManager& stateManager);
    std::string GetName() const override { return "win_InventoryItemInfo"; }

    void SetDependencies() override;
    // The payload is the slot's card; anything else opens the window without a card.
    void OnEnter(BaseWindowState* previousState, const Payload& data) override;

    // The record the window builds for a card.
    InventoryItemInfoStateData BuildStateData(const std::shared_ptr<Code::Data::GameplayData::ItemInstance>& item) const;

private:
    std::optional<Code::Data::GameplayData::ProjectColorCollection> projectColorCollection;
};

}  // namespace Code::StateManagement
