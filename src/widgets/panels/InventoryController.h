#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/widgets/items/InventoryItemData.h"
#include "src/widgets/panels/InventoryData.h"

namespace Code::UI::Panels {

// The summoning panel under the battlefield: the altar with its summon button, the card shown
// on the altar and the equipment slots. The main screen drives it through these operations.
class InventoryController : public engine::Component {
public:
    void SetData(const InventoryData& data);
    // Starts a summon: the altar animates and the summon button is off until the card is shown.
    void ExecuteSummon();
    // Back to the idle altar: the animation ends and the summon button is on again.
    void ResetAnimations();
    void SetSummonedItemImage(const Code::UI::Items::InventoryItemData& itemData);
    void SetSummonedItemColor(engine::Color color);
    // Leaves the card show: summon button on, the waiting card no longer opens its window.
    void DisableShowItem();
    void EnableAutoSummon();
    void DisableAutoSummon();

    bool IsSummoning() const { return summoning; }
    bool IsSummonButtonOn() const { return summonButtonOn; }
    bool IsAutoSummonActivated() const { return autoSummonActivated; }
    const std::optional<Code::UI::Items::InventoryItemData>& SummonedItem() const { return summonedItem; }
    const std::optional<InventoryData>& Data() const { return data; }

private:
    std::optional<InventoryData> data;
    std::optional<Code::UI::Items::InventoryItemData> summonedItem;
    engine::Color summonedItemColor = engine::Color::White();
    bool summoning = false;
    bool summonButtonOn = true;
    bool openPanelButtonOn = false;
    bool autoSummonActivated = false;
};

}  // namespace Code::UI::Panels
