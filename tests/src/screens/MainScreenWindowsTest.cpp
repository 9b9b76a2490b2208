// The main screen's own windows on the real game core: the altar upgrade window's chances,
// price and refusals, the auto-summon window's rows, switches and Start and Stop, the idle
// reward window's time text, bar, rows and claim, and the equipped-item window's card.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "src/data/instances/ItemInstance.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/IdleRewardManager.h"
#include "src/progression/ItemManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/layout/MainScreenLayout.h"
#include "src/screens/windows/AutoSummonItemUI.h"
#include "src/screens/windows/AutoSummonWindowState.h"
#include "src/screens/windows/IdleRewardWindowState.h"
#include "src/screens/windows/InventoryItemInfoWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/widgets/ItemInfoUI.h"
#include "src/widgets/items/AutoSummonItemData.h"
#include "tests/src/widgets/WidgetFixture.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::ItemType;
using Code::Data::GameplayData::RarityType;
using namespace Code::StateManagement;

// Builds on the shared widget fixture, which supplies Game, Run and env_, and adds helpers to open
// a window by type and to set the coin balance.
class MainScreenWindowsTest : public widgettest::WidgetTest {
protected:
    // The base set-up has to come first, because it creates the environment whose log is cleared
    // here. The templates are registered before a test opens its first window.
    void SetUp() override {
        WidgetTest::SetUp();
        MainScreenLayout::RegisterTemplates();
        // Only what the windows log from here on counts.
        env_->ClearLog();
    }
    WindowStateManager& Windows() { return *Game().WindowStateManager; }
    template <class T>
    T& Open(WindowStateType type, const Payload& data = {}) {
        // A refused change is reported here, at its cause. The short run afterwards gives the new
        // window frames to build and fill its view.
        EXPECT_TRUE(Windows().ChangeState(type, data));
        Run(0.1f);
        // T must be the state class that belongs to type, because the reference is taken straight
        // from the downcast.
        return *dynamic_cast<T*>(Windows().CurrentState);
    }
    int32_t Coins() { return Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Coins); }
    // Turns a wanted total into the difference that ChangeCurrency takes: with 100 coins,
    // SetCoins(200) adds 100, and with 400 coins it takes 200 away.
    void SetCoins(int32_t count) { Game().CurrencyManager()->ChangeCurrency(count - Coins(), CurrencyType::Coins); }
    bool LoggedContaining(const std::string& part) const { return env_->LoggedContaining(part); }
};

// The price at level 1 is 150 coins, so the test starts below it with 100 and then rises above it
// with 200. The window stays open in between, which shows that it follows the wallet by itself.
TEST_F(MainScreenWindowsTest, AltarWindowShowsEveryRarityNowAndNextAndItsPriceByTheWallet) {
    SetCoins(100);
    auto& window = Open<SummonUpgradeWindowState>(WindowStateType::SummonUpgrade);
    const auto& record = window.StateData();
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(record.nextLevel, 2);
    // The count is asserted, not just expected, because the loop below indexes all eight entries.
    ASSERT_EQ(record.summonProbabilityItems.size(), 8u);
    const auto* current = Game().AltarManager()->GetCurrentData();
    const auto* next = Game().AltarManager()->GetNextData();
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(record.summonProbabilityItems[i].rarityName);
        // Rarity values start one above the index: entry 0 holds rarity 1 and entry 7 holds rarity
        // 8.
        EXPECT_EQ(static_cast<size_t>(record.summonProbabilityItems[i].rarityType), i + 1);
        // A level's chance list may be shorter than eight. The rarities past its end must show as
        // 0, and the index is checked before the list is read.
        EXPECT_FLOAT_EQ(record.summonProbabilityItems[i].currentProbability, i < current->tierChances.size() ? current->tierChances[i] : 0.f);
        EXPECT_FLOAT_EQ(record.summonProbabilityItems[i].nextProbability, i < next->tierChances.size() ? next->tierChances[i] : 0.f);
    }
    EXPECT_EQ(window.WindowController->summonProbabilityItems.size(), 8u);
    // 100 coins do not cover 150, so the price is red. The button stays pressable but is bound to
    // a floating message instead of the upgrade.
    EXPECT_EQ(record.upgradeValueText, "<color=#FF4040>150</color>");
    EXPECT_EQ(window.WindowController->upgradeButton->ClickAction(), WindowAction::FloatingText);

    // Coins rising past the price turn it white and bind Upgrade at once.
    SetCoins(200);
    EXPECT_EQ(window.StateData().upgradeValueText, "<color=white>150</color>");
    EXPECT_EQ(window.WindowController->upgradeButton->ClickAction(), WindowAction::Upgrade);
    EXPECT_EQ(window.WindowController->upgradeValueText->GetText(), "<color=white>150</color>");
}

// The window asks the altar whether an upgrade can start before it takes any coins.
TEST_F(MainScreenWindowsTest, UpgradePaysOnlyForAnUpgradeThatStarts) {
    // 400 coins would pay for two upgrades at 150. A second charge would therefore show up as 100
    // coins left, not be hidden by an empty wallet.
    SetCoins(400);
    auto& window = Open<SummonUpgradeWindowState>(WindowStateType::SummonUpgrade);
    Windows().HandleAction(WindowAction::Upgrade);
    EXPECT_TRUE(Game().AltarManager()->IsUpgrading());
    // One payment: 400 - 150 = 250.
    EXPECT_EQ(Coins(), 250);
    EXPECT_TRUE(window.StateData().shouldEnableSlider);
    EXPECT_EQ(window.StateData().upgradeDescription, "Upgrade in progress");
    EXPECT_EQ(window.WindowController->upgradeButton->ClickAction(), WindowAction::FloatingText);
    // The refusal text travels as the button's payload and must be stored as a std::string, since
    // any_cast matches the exact type and throws on another.
    EXPECT_EQ(std::any_cast<std::string>(window.WindowController->upgradeButton->ClickData()), "It's upgrading now.");

    // An Upgrade that still reaches the window while the altar upgrades takes nothing.
    Windows().HandleAction(WindowAction::Upgrade);
    EXPECT_EQ(Coins(), 250);

    // The finished upgrade rebuilds the open window at the new level.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(31));
    // Moving the clock does not run the game. The frames run here let the altar notice that its
    // time is up and the window rebuild; 31 seconds are enough for the upgrade from level 1.
    Run(0.1f);
    EXPECT_EQ(window.StateData().currentLevel, 2);
    EXPECT_FALSE(window.StateData().shouldEnableSlider);
    EXPECT_EQ(window.WindowController->currentLevelText->GetText(), "2");
}

TEST_F(MainScreenWindowsTest, AutoSummonRowsFlipTheirRarityAndStartAndStopDriveTheLoop) {
    auto& window = Open<AutoSummonWindowState>(WindowStateType::AutoSummon);
    // Level 1 gives Common and Uncommon only; a rarity without a chance has no row.
    ASSERT_EQ(window.StateData().items.size(), 2u);
    // The row's text is a whole percentage with its sign, taken from the level 1 chance of the
    // first rarity.
    EXPECT_EQ(window.StateData().items[0].probability, "80%");
    EXPECT_EQ(window.WindowController->TxtAutoSummonState->GetText(), "Auto summoning disabled");
    EXPECT_TRUE(window.WindowController->startButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(window.WindowController->stopButton->GetObject().IsActiveSelf());

    // flags refers to the altar's live list, while common and uncommon are copies of the values
    // before the press. The checks below need both, to compare new with old.
    const auto& flags = Game().AltarManager()->GetAutoSummoningRarities();
    const bool common = flags[0], uncommon = flags[1];
    // Rows follow the order of the listed rarities, so index 1 is Uncommon, which the next check
    // confirms.
    auto* row = window.WindowController->Items().at(1).Get();
    auto ask = std::any_cast<Code::UI::Items::SelectedItemData>(row->toggleButton->ClickData());
    EXPECT_EQ(ask.rarityType, RarityType::Uncommon);
    // The button's payload carries the value wanted after the press, not the current one. If
    // Uncommon is on, the payload asks for off.
    EXPECT_EQ(ask.isOn, !uncommon);
    // Sends the row's own payload through the window manager, so the test follows the path of a
    // real press instead of calling the altar.
    Windows().HandleAction(WindowAction::Select, ask);
    EXPECT_EQ(flags[1], !uncommon);
    EXPECT_EQ(flags[0], common) << "another rarity changed";
    EXPECT_EQ(row->IsOn(), !uncommon);
    EXPECT_EQ(std::any_cast<Code::UI::Items::SelectedItemData>(row->toggleButton->ClickData()).isOn, uncommon)
        << "the next press must ask for the opposite again";

    // Start without enough souls: the window closes and the page refuses with its message.
    Game().CurrencyManager()->ChangeCurrency(-Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Souls), CurrencyType::Souls);
    // Start ends the window within this call and hands the request on to the page as
    // StartAutoSummon. The wallet was emptied before, so the page has to refuse.
    Windows().HandleAction(WindowAction::Start);
    EXPECT_EQ(Windows().CurrentState, nullptr);
    // Gives the page frames to answer before the log is searched for its message.
    Run(0.2f);
    EXPECT_TRUE(LoggedContaining("Fired action StartAutoSummon"));
    EXPECT_TRUE(LoggedContaining("You don't have enough Souls"));

    // Opened while auto-summoning runs, Stop leaves the window open with Start shown.
    auto& running = Open<AutoSummonWindowState>(WindowStateType::AutoSummon, Payload(true));
    // The text follows the payload: true opens the window in its running form, although the start
    // above was refused and no loop is under way.
    EXPECT_EQ(running.WindowController->TxtAutoSummonState->GetText(), "Auto summoning in progress");
    Windows().HandleAction(WindowAction::Stop);
    // Compares addresses, so it proves that the same window stayed open and was not closed and
    // opened again.
    EXPECT_EQ(Windows().CurrentState, &running);
    EXPECT_EQ(running.WindowController->TxtAutoSummonState->GetText(), "Auto summoning disabled");
    EXPECT_TRUE(running.WindowController->startButton->GetObject().IsActiveSelf());
}

TEST_F(MainScreenWindowsTest, IdleWindowShowsTheCapAndItsClaimPaysOnceWithTwoBursts) {
    auto* idle = Game().IdleRewardManager();
    // Accrues 100 seconds more than the cap, whatever the cap is in the data, so the time shown
    // must stop at the maximum.
    idle->Accrue(static_cast<float>(idle->MaxRewardSeconds()) + 100.f);
    auto& window = Open<IdleRewardWindowState>(WindowStateType::IdleRewards);
    const auto& record = window.StateData();
    // The suffix has six characters counting its leading space, so the last six of the text are
    // compared. The time before it depends on the cap and is left out.
    EXPECT_EQ(record.collectionTimeRemaining.substr(record.collectionTimeRemaining.size() - 6), " (MAX)");
    EXPECT_FLOAT_EQ(window.WindowController->collectionTimeSlider->GetValue(), 1.f);
    EXPECT_EQ(record.coinRule, idle->GetCoinRuleDisplay());
    // Talents and heroes are locked on a fresh store: only coins and souls show.
    EXPECT_TRUE(window.WindowController->coinRuleObject->IsActiveSelf());
    EXPECT_TRUE(window.WindowController->claimedSoulObject->IsActiveSelf());
    EXPECT_FALSE(window.WindowController->talentRuleObject->IsActiveSelf());
    EXPECT_FALSE(window.WindowController->claimedCardObject->IsActiveSelf());

    const int32_t coins = Coins();
    // Read before the claim, because claiming brings the amount down to 0 and nothing would be
    // left to compare with.
    const int32_t pending = idle->ClaimableCoins();
    // With nothing pending, the payment checks below would hold even if the claim did nothing.
    ASSERT_GT(pending, 0);
    Windows().HandleAction(WindowAction::Confirm);
    EXPECT_EQ(Coins(), coins + pending);
    EXPECT_EQ(window.WindowController->Bursts(), 2);
    Run(0.05f);
    EXPECT_EQ(window.StateData().claimableCoins, 0);
    EXPECT_EQ(window.WindowController->collectionTimeText->GetText(), idle->GetPassedTimeDisplay());
    // The second claim finds nothing pending. Balance and burst count must both stay as they were,
    // since Bursts keeps a running total and does not start again with each claim.
    Windows().HandleAction(WindowAction::Confirm);
    EXPECT_EQ(Coins(), coins + pending) << "paid twice";
    EXPECT_EQ(window.WindowController->Bursts(), 2) << "a claim of nothing flew";
}

TEST_F(MainScreenWindowsTest, EquippedItemWindowShowsTheSlotsCardAsEquippedWithoutArrows) {
    // Makes a copy of the item in the slot, so setting its level below leaves the equipped item
    // itself unchanged. The slot must hold an item, as the result of GetItem is dereferenced.
    auto card = std::make_shared<Code::Data::GameplayData::ItemInstance>(*Game().ItemManager()->GetItem(ItemType::MeleeUnit, 1));
    card->level = 4;
    auto& window = Open<InventoryItemInfoWindowState>(WindowStateType::InventoryItemInfo, Payload(card));
    // The record is built a second time from the same card, so its flags can be read directly; the
    // checks after it look at the view that the window filled on opening.
    const auto record = window.BuildStateData(card);
    EXPECT_TRUE(record.itemData.isEquipped);
    EXPECT_FALSE(record.itemData.isNew);
    // The card counts as equal to itself, which is why neither the upper nor the lower arrow may
    // show.
    EXPECT_TRUE(record.itemData.isCardsEqualStats);
    EXPECT_EQ(window.WindowController->itemName->GetText(), card->name);
    auto* view = window.WindowController->itemInfoUI.Get();
    EXPECT_TRUE(view->equippedObject->IsActiveSelf());
    EXPECT_FALSE(view->newObject->IsActiveSelf());
    EXPECT_FALSE(view->upperArrowObject->IsActiveSelf());
    EXPECT_FALSE(view->lowerArrowObject->IsActiveSelf());
    // Its X closes it, through the window base.
    window.WindowController->CloseButtons.at(0)->InvokeAction(window.WindowController->CloseButtons.at(0)->ClickAction(), {});
    EXPECT_EQ(Windows().CurrentState, nullptr);
}

}  // namespace
