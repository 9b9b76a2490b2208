#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <string>

#include "src/core/IBaseEventReceiver.h"
#include "src/data/collections/ProjectColorCollection.h"
#include "src/data/enums/ItemType.h"
#include "src/data/instances/ItemInstance.h"
#include "src/progression/CurrencyType.h"
#include "src/screens/CommonGameState.h"
#include "src/screens/WindowStateType.h"
#include "src/screens/states/GameplayStateInitData.h"
#include "src/screens/states/SummonItemData.h"
#include "src/screens/views/GameplayController.h"
#include "src/widgets/items/InventorySlotItemData.h"
#include "src/widgets/panels/HeroSlotData.h"
#include "src/widgets/panels/InventoryData.h"

namespace Code::Core {
class EventBus;
}

namespace Code::Data::GameplayData {
class HeroUpgradeInstance;
}

namespace Code::Managers {
class AltarManager;
class CurrencyManager;
class HeroManager;
class ItemManager;
class PopUpManager;
class StageManager;
class TutorialManager;
class UnitManager;
class UnlockManager;
}  // namespace Code::Managers

namespace Code::StateManagement {

class WindowStateManager;

// The main battle page: it starts and stops the battle, announces the stage and its waves,
// keeps the altar panel up to date, runs the summon and auto-summon loop and opens the windows
// and pages the page's buttons lead to.
class GameplayState : public CommonGameState<GameplayController>, public Code::Core::IBaseEventReceiver {
public:
    using ItemType = Code::Data::GameplayData::ItemType;
    using ItemInstance = Code::Data::GameplayData::ItemInstance;
    using CurrencyType = Code::Data::GameplayData::CurrencyType;

    explicit GameplayState(GameStateManager& stateManager);
    ~GameplayState() override;

    std::string SceneName() const override { return "Gameplay"; }
    void SetDependencies() override;
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnEvent(Code::Core::IEvent& event) override;

    // Prepares a freshly rolled card and acts on it; nothing when no card can be rolled.
    void SummonItem();
    // Prepares the records of a card; with none, rolls one first (none when the roll has none).
    std::shared_ptr<SummonItemData> PrepareItemSummonData(std::shared_ptr<ItemInstance> itemInstance);
    // Opens the card's window, leaves it waiting on the altar, or sells it at once.
    void ExecuteItemSummonAction(const SummonItemData& summonData);
    // The panel record of the card left pending from an earlier summon, or none.
    std::optional<Code::UI::Items::InventoryItemData> GetCachedItem();
    std::map<ItemType, Code::UI::Items::InventorySlotItemData> GetSlotData() const;
    Code::UI::Panels::HeroSlotData GetHeroData() const;

    bool IsAutoSummonEnabled() const { return isAutoSummonEnabled; }
    const std::shared_ptr<ItemInfoStateData>& CurrentItemInfoStateData() const { return currentItemInfoStateData; }
    const std::shared_ptr<ItemInfoCompareStateData>& CurrentItemInfoCompareStateData() const {
        return currentItemInfoCompareStateData;
    }

private:
    void Summon();
    void CheckAltarTutorials();
    // Tries the altar step again while it waits for the page.
    void RetryAltarTutorial();
    void OpenCardThatWaitedForAWindow();
    void ArmDelayedCall(float seconds, std::function<void()> callback);
    Code::UI::Panels::InventoryData GetInventoryData() const;
    GameplayStateInitData GetInitData() const;
    Code::UI::Items::InventoryItemData GetItemData(const std::shared_ptr<ItemInstance>& card) const;
    Code::UI::Items::HeroSlotItemData GetHeroSlot(const Code::Data::GameplayData::HeroUpgradeInstance* hero,
                                                  const std::string& slotName) const;
    bool IsWindowOpen() const;
    // A tutorial step darkens the screen.
    static bool IsTutorialStepShown();
    // The wallet holds the next altar level's price (below the top level).
    bool NextAltarLevelAffordable() const;
    void OpenWindow(WindowStateType type, const Payload& data);
    void ShowInfoLine(const std::string& text);
    void SellAtOnce(const SummonItemData& summonData, bool windowOpen);
    // The card of a summon from the battle's inventory, or none.
    std::shared_ptr<ItemInstance> RollItem();
    // Ends a summon that took nothing: the panel gives the button back.
    void RefuseSummon(const char* reason);
    void StopAutoSummon();

    float delayTime = 0.f;
    bool enableDelay = false;
    std::function<void()> endGameCallback;

    Code::Managers::StageManager* stageManager = nullptr;
    Code::Managers::CurrencyManager* currencyManager = nullptr;
    Code::Managers::HeroManager* heroManager = nullptr;
    Code::Managers::UnitManager* unitManager = nullptr;
    Code::Managers::UnlockManager* unlockManager = nullptr;
    Code::Managers::ItemManager* itemManager = nullptr;
    Code::Managers::AltarManager* altarManager = nullptr;
    Code::Managers::TutorialManager* tutorialManager = nullptr;
    Code::Managers::PopUpManager* popUpManager = nullptr;
    WindowStateManager* windowStateManager = nullptr;
    Code::Core::EventBus* eventBus = nullptr;
    std::optional<Code::Data::GameplayData::ProjectColorCollection> projectColorCollection;

    bool isAutoSummonEnabled = false;
    std::shared_ptr<ItemInfoStateData> currentItemInfoStateData;
    std::shared_ptr<ItemInfoCompareStateData> currentItemInfoCompareStateData;

    // The cost and the extra-summon choice of the summon sequence in progress, fixed when it
    // was pressed, so that a toggle during the animation changes neither the price nor the odds.
    bool summonPressed = false;
    // The card on the altar waits only because another window was open when it came: once no
    // window is open its own window opens, as it would have without that window.
    bool cardWaitsForWindow = false;
    // The altar step is due but waits for the page.
    bool altarTutorialWaits = false;
    int32_t pressedSummonCost = 1;
    bool pressedExtraSummon = false;

    uint64_t currencySubscription = 0;
    bool subscribed = false;
};

}  // namespace Code::StateManagement
