/*
 * Drives the item windows through the window machine and checks what each way of closing or acting
 * leaves behind: equip and close events, coins, the cached item, the seen marks and the number of
 * UpdateInventory actions. A test makes cards, wraps them in a state record, opens a window with
 * that record as payload and then sends window actions. The record is shared with the window,
 * which swaps its cards in place, so a test reads it again after an equip. A journal on the event
 * bus notes the events.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FrameTime.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/instances/ItemInstance.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/TutorialManager.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/WindowCloseMarker.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/windows/AutoSummonWindowStateController.h"
#include "engine/core/Templates.h"
#include "src/screens/layout/MainScreenLayout.h"
#include "src/screens/windows/ItemInfoCompareStateData.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoStateData.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using Code::Data::GameplayData::ItemInstance;
using Code::Data::GameplayData::ItemType;
using Code::StateManagement::GameAction;
using Code::StateManagement::Payload;
using Code::StateManagement::WindowAction;
using Code::StateManagement::WindowStateType;

// Notes the item windows' events.
class WindowJournal : public Code::Core::IBaseEventReceiver {
public:
    int opened = 0;
    int equipped = 0;
    // One entry per close event, holding whether the item was dealt with. An empty list means the
    // window went without reporting its closing.
    std::vector<bool> closed;
    // Shares the instance, so a test can compare identity and not just equal values.
    std::shared_ptr<ItemInstance> lastEquipped;
    void OnEvent(Code::Core::IEvent& event) override {
        if (event.Is<Code::Events::OnItemInfoWindowOpened>()) ++opened;
        // As gives null when the event is of another type, so one receiver can serve all three
        // registrations.
        if (auto* e = event.As<Code::Events::OnItemEquipped>()) {
            ++equipped;
            lastEquipped = e->itemInstance;
        }
        if (auto* c = event.As<Code::Events::OnItemInfoWindowClosed>()) closed.push_back(c->itemHandled);
    }
};

class ItemWindowsTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Code::StateManagement::MainScreenLayout::RegisterTemplates();
        // Needed by the case that opens the auto-summon window over an item window.
        engine::Templates::Register("UI/Windows/win_AutoSummon", [](engine::SceneObject& root) {
            engine::RectOf(root);
            root.AddComponent<Code::StateManagement::AutoSummonWindowStateController>();
        });
        auto* tutorial = Game().TutorialManager();
        // All three tutorials are finished beforehand, so the windows are tested outside any
        // tutorial step.
        tutorial->CompleteSummonTutorial();
        tutorial->CompleteEquipTutorial();
        tutorial->CompleteSellTutorial();
        bus().Register<Code::Events::OnItemInfoWindowOpened>(&journal, 0);
        bus().Register<Code::Events::OnItemEquipped>(&journal, 0);
        bus().Register<Code::Events::OnItemInfoWindowClosed>(&journal, 0);
        token = Code::StateManagement::GameStateManager::GameAction.Subscribe([this](GameAction action, const Payload&) {
            if (action == GameAction::UpdateInventory) ++updates;
        });
    }
    void TearDown() override {
        Code::StateManagement::GameStateManager::GameAction.Unsubscribe(token);
        WidgetTest::TearDown();
    }
    Code::Core::EventBus& bus() { return *Game().EventBus; }
    Code::StateManagement::WindowStateManager& Windows() { return *Game().WindowStateManager; }
    std::shared_ptr<ItemInstance> Card(ItemType type, int level) {
        // Copies the level 1 item into a new instance, so the changes below do not touch the
        // manager's own entry.
        auto card = std::make_shared<ItemInstance>(*Game().ItemManager()->GetItem(type, 1));
        card->level = level;
        // Makes the price readable from the level: a level 4 card sells for 40.
        card->sellValue = 10 * level;
        return card;
    }
    Code::UI::Items::ItemInfoData Info(const std::shared_ptr<ItemInstance>& card, bool equipped) {
        Code::UI::Items::ItemInfoData info;
        info.itemInstance = card;
        // The same instance goes into both places, so the two views of the card cannot differ.
        info.inventoryItemData.itemInstance = card;
        info.isEquipped = equipped;
        return info;
    }
    // Gives None when no window is open, so a test can compare without a null check.
    WindowStateType Open() const {
        auto* window = Game().WindowStateManager->CurrentState;
        return window ? window->Type : WindowStateType::None;
    }
    // The cast is unchecked: call this only while the compare window is the current one.
    Code::UI::ItemInfoCompareWindowStateController& CompareView() {
        return *static_cast<Code::StateManagement::ItemInfoCompareWindowState*>(Windows().CurrentState)->WindowController;
    }
    Code::Core::Main& Game() const { return *main_; }

    WindowJournal journal;
    uint64_t token = 0;
    int updates = 0;
};

TEST_F(ItemWindowsTest, EquipInTheNewItemWindowEquipsClosesMarksSeenAndUpdatesTheScreenLater) {
    auto card = Card(ItemType::MeleeBuff, 3);
    // Puts the card into the manager's cache first, so the later null check shows that equipping
    // emptied it.
    Game().ItemManager()->SaveItem(*card);
    auto record = std::make_shared<Code::StateManagement::ItemInfoStateData>();
    record->newItemData = Info(card, false);
    ASSERT_TRUE(Windows().ChangeState(WindowStateType::ItemInfo, Payload(record)));
    EXPECT_EQ(journal.opened, 1);
    Windows().HandleAction(WindowAction::Equip, record->newItemData);
    EXPECT_EQ(journal.equipped, 1);
    EXPECT_EQ(journal.lastEquipped, card);
    // The window closes within the action itself, and the close event reports the item as handled.
    EXPECT_EQ(Open(), WindowStateType::None);
    EXPECT_EQ(journal.closed, std::vector<bool>{true});
    EXPECT_TRUE(Game().ItemManager()->IsItemSeenBefore(*card));
    EXPECT_EQ(Game().ItemManager()->GetCachedItem(), nullptr);
    // The screen update is delayed: none has been sent right after the action, and exactly one
    // 0.15 s later.
    EXPECT_EQ(updates, 0);
    Run(0.15f);
    EXPECT_EQ(updates, 1);
}

TEST_F(ItemWindowsTest, OnlyThePagesCloseMarkerSkipsTheClosingWork) {
    struct Case {
        const char* what;
        std::function<void(Code::StateManagement::WindowStateManager&)> close;
        std::vector<bool> closed;
    };
    // The middle case also passes a payload, a plain true. It must still report the closing, so
    // only the marker type counts and not the mere presence of a payload. With the marker, no
    // close event is expected at all.
    const std::vector<Case> cases = {
        {"close button", [](auto& w) { w.HandleAction(WindowAction::Exit, {}); }, {false}},
        {"another window opened with a flag", [](auto& w) { w.ChangeState(WindowStateType::AutoSummon, Payload(true)); }, {false}},
        {"page left", [](auto& w) { w.ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr),
                                                  Payload(Code::StateManagement::WindowCloseMarker{})); }, {}},
    };
    for (const Case& c : cases) {
        journal.closed.clear();
        auto record = std::make_shared<Code::StateManagement::ItemInfoStateData>();
        record->newItemData = Info(Card(ItemType::MeleeUnit, 2), false);
        ASSERT_TRUE(Windows().ChangeState(WindowStateType::ItemInfo, Payload(record))) << c.what;
        c.close(Windows());
        EXPECT_EQ(journal.closed, c.closed) << c.what;
        // Closes whatever the case left open, such as the auto-summon window, with the marker so
        // that no closing work runs between cases.
        Windows().ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr), Payload(Code::StateManagement::WindowCloseMarker{}));
        Run(0.05f);
    }
}

TEST_F(ItemWindowsTest, EquipTwiceInTheCompareWindowSwapsBackTurnsTheIconAFullTurnAndStaysOpen) {
    auto equipped = Card(ItemType::MeleeUnit, 1);
    auto fresh = Card(ItemType::MeleeUnit, 5);
    // Remembers the state before the window opens, since the check at the end is that nothing
    // changed, whichever value it had.
    const bool seen = Game().ItemManager()->IsItemSeenBefore(*fresh);
    auto record = std::make_shared<Code::StateManagement::ItemInfoCompareStateData>();
    record->upperItemData = Info(equipped, true);
    record->lowerItemData = Info(fresh, false);
    ASSERT_TRUE(Windows().ChangeState(WindowStateType::ItemInfoCompare, Payload(record)));
    const float start = CompareView().SwapIconAngle();
    Windows().HandleAction(WindowAction::Equip, record->lowerItemData);
    EXPECT_EQ(journal.lastEquipped, fresh);
    // The window has exchanged the cards inside the shared record: the old card is now the lower
    // one and sits in the cache.
    EXPECT_EQ(record->lowerItemData.itemInstance, equipped);
    EXPECT_EQ(Game().ItemManager()->GetCachedItem()->level, 1) << "the old card waits";
    Run(0.3f);
    // Reads the record afresh, so this equips the old card again and undoes the first swap.
    Windows().HandleAction(WindowAction::Equip, record->lowerItemData);
    Run(0.3f);
    EXPECT_EQ(journal.equipped, 2);
    EXPECT_EQ(journal.lastEquipped, equipped);
    EXPECT_EQ(Open(), WindowStateType::ItemInfoCompare);
    // The angle is not wrapped: after two swaps the icon looks as it did at the start but reads
    // 360 degrees less, give or take 16.
    EXPECT_NEAR(CompareView().SwapIconAngle(), start - 360.f, 16.f);

    Windows().HandleAction(WindowAction::Exit, {});
    // The window stayed open through both equips, so there is one close event. Leaving with Exit
    // counts as not handled, marks nothing as seen and sends no update.
    EXPECT_EQ(journal.closed, std::vector<bool>{false});
    EXPECT_EQ(Game().ItemManager()->IsItemSeenBefore(*fresh), seen);
    EXPECT_EQ(updates, 0);
}

TEST_F(ItemWindowsTest, SellInTheCompareWindowPaysTheLowerCardAndMarksBothSeen) {
    auto equipped = Card(ItemType::MeleeUnit, 1);
    auto fresh = Card(ItemType::MeleeBuff, 4);
    Game().ItemManager()->SaveItem(*fresh);
    auto record = std::make_shared<Code::StateManagement::ItemInfoCompareStateData>();
    record->upperItemData = Info(equipped, true);
    record->lowerItemData = Info(fresh, false);
    ASSERT_TRUE(Windows().ChangeState(WindowStateType::ItemInfoCompare, Payload(record)));
    const int32_t coins = Game().CurrencyManager()->GetCurrencyCount(Code::Data::GameplayData::CurrencyType::Coins);
    Windows().HandleAction(WindowAction::Sell, record->lowerItemData);
    // Only the lower card is paid for: level 4 gives 40. Had the level 1 card been sold too, the
    // sum would be 50.
    EXPECT_EQ(Game().CurrencyManager()->GetCurrencyCount(Code::Data::GameplayData::CurrencyType::Coins), coins + 40);
    EXPECT_EQ(Open(), WindowStateType::None);
    EXPECT_EQ(journal.closed, std::vector<bool>{true});
    // Both updates have been sent by the time the action returns; no time is run here, unlike
    // after an equip in the single-item window.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(Game().ItemManager()->IsItemSeenBefore(*fresh));
    // The upper card was not sold, yet it is marked as seen along with the lower one.
    EXPECT_TRUE(Game().ItemManager()->IsItemSeenBefore(*equipped));
    EXPECT_EQ(Game().ItemManager()->GetCachedItem(), nullptr);
}

}  // namespace
