#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/data/enums/RewardType.h"
#include "src/progression/CurrencyType.h"
#include "src/screens/GameStateController.h"
#include "src/screens/Payload.h"
#include "src/screens/states/GameplayStateData.h"
#include "src/screens/states/GameplayStateInitData.h"
#include "src/widgets/items/InventoryItemData.h"
#include "src/widgets/panels/HeroSlotData.h"
#include "src/widgets/panels/InventoryController.h"
#include "src/widgets/panels/InventoryData.h"

namespace Code::StateManagement {

// The view of the main battle page: stage name, hero slots, currencies and the summoning panel.
// It shows what the main page hands it and passes the panel's part on to the panel.
class GameplayController : public GameStateController<GameplayController> {
public:
    using InventoryData = Code::UI::Panels::InventoryData;
    using InventoryItemData = Code::UI::Items::InventoryItemData;

    engine::Ref<Code::UI::Panels::InventoryController> inventoryController;

    void InitState(const GameplayStateInitData& data) { initData = data; }
    void SetData(const GameplayStateData& data);
    void SetInventory(const InventoryData& data);
    void ChangeCurrency(Code::Data::GameplayData::CurrencyType type, int32_t previous, int32_t current) {}
    void SetStageName(const std::string& name) { stageName = name; }
    void SetHereSlotRuntimeData(const Code::UI::Panels::HeroSlotData& data) { heroSlotData = data; }
    void UpdateSummonButtonText(const std::string& text) { summonText = text; }
    void SetSliderActive(bool isActive) { sliderActive = isActive; }
    void SetAltarVisuals() {}
    void SetAutoSummonButton(bool isActive) { autoSummonButton = isActive; }
    void EnableAutoSummon();
    void DisableAutoSummon();
    void ToggleExtraSummon(bool animate) {}
    void DisableTutorial() {}
    void DisableAltarTutorial() {}
    void ExecuteAltarTutorial() { altarTutorialShown = true; }
    // Keeps the summoned card on the altar, or lets it go when it was sold.
    void ShowItem(bool rarityMatched, const InventoryItemData& item, bool anyWindowActive, const Payload& data);
    // A reward icon flies from the altar to a currency counter.
    void SpawnRewardObjectFromUIRect(Code::Data::GameplayData::RewardType rewardType) { ++rewardFlights; }

    const std::optional<GameplayStateInitData>& InitData() const { return initData; }
    const std::optional<GameplayStateData>& Data() const { return data; }
    const std::optional<InventoryData>& Inventory() const { return inventory; }
    const std::string& StageName() const { return stageName; }
    const std::string& SummonText() const { return summonText; }
    int RewardFlights() const { return rewardFlights; }
    bool AltarTutorialShown() const { return altarTutorialShown; }

private:
    std::optional<GameplayStateInitData> initData;
    std::optional<GameplayStateData> data;
    std::optional<InventoryData> inventory;
    std::optional<Code::UI::Panels::HeroSlotData> heroSlotData;
    std::string stageName;
    std::string summonText;
    bool sliderActive = false;
    bool autoSummonButton = false;
    bool altarTutorialShown = false;
    int rewardFlights = 0;
};

}  // namespace Code::StateManagement
