// The main screen played the way the desktop host builds it, on a fresh store and only through
// presses at screen positions and the back key: the opening tutorial, a long run of summons
// answered by every button of the item windows, a card left pending across a restart, the
// altar step of the tutorial up to a finished upgrade, the other windows of the main screen and
// an idle claim.

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/TimeSpan.h"
#include "engine/ui/Label.h"
#include "src/abilities/InventorySystem.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/core/EventBus.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/core/events/UnitEvents.h"
#include "src/battle/units/UnitController.h"
#include "src/data/instances/Reward.h"
#include "src/data/instances/RewardPack.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/IdleRewardManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/MetaFeatureType.h"
#include "src/progression/UnlockManager.h"
#include "engine/ui/Slider.h"
#include "src/progression/TutorialManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/windows/AutoSummonItemUI.h"
#include "src/screens/windows/AutoSummonWindowState.h"
#include "src/screens/windows/IdleRewardWindowState.h"
#include "src/screens/windows/InventoryItemInfoWindowState.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/widgets/InventoryItemUI.h"
#include "src/widgets/InventorySlotItemUI.h"
#include "src/widgets/UIHelper.h"
#include "src/screens/views/InventoryController.h"
#include "tests/scenario/PlayedGame.h"
#include "tests/src/core/DeliveryOrder.h"
#include "tests/scenario/UnlocksTaken.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::ItemInstance;
using Code::Data::GameplayData::ItemType;
using namespace Code::StateManagement;

// The card in a slot, as a value.
std::optional<ItemInstance> Equipped(ItemType type) {
    auto* host = Code::Systems::MainGameplaySystem::Instance.Get();
    const ItemInstance* card = host && host->InventorySystem ? host->InventorySystem->GetInventory().Find(type) : nullptr;
    return card ? std::optional<ItemInstance>(*card) : std::nullopt;
}

bool SameCard(const std::optional<ItemInstance>& a, const ItemInstance& b) {
    return a && a->id == b.id && a->level == b.level && a->tier == b.tier;
}

// Coins carried by the enemies that fell, which the battle behind the windows pays meanwhile.
class KillCoins : public Code::Core::IBaseEventReceiver {
public:
    double coins = 0.0;
    void OnEvent(Code::Core::IEvent& event) override {
        auto* death = event.As<Code::Events::OnUnitDeath>();
        if (!death || !death->isEnemy) return;
        auto* damageable = death->unit.Get();
        auto* unit = damageable ? damageable->Unit() : nullptr;
        if (!unit || !unit->enemyRewardPack) return;
        if (auto* reward = unit->enemyRewardPack->Find(Code::Data::GameplayData::RewardType::Coins)) coins += reward->count;
    }
};

class MainScreenPlay : public scenario::PlayedGame {
protected:
    void Boot() {
        scenario::PlayedGame::Boot();
        Game().EventBus->Register<Code::Events::OnUnitDeath>(&kills_, 0);
    }
    void Restart() {
        Quit();
        Boot();
    }
    // The wallet's coins moved by what a press says, give or take the coins of enemies that
    // fell at the same time.
    void ExpectCoinsMovedBy(int32_t before, double killsBefore, int32_t expected) {
        const int32_t moved = Count(CurrencyType::Coins) - before;
        const double killed = kills_.coins - killsBefore;
        EXPECT_GE(moved, expected + static_cast<int32_t>(killed) - 1);
        EXPECT_LE(moved, expected + static_cast<int32_t>(killed) + 1);
    }
    // A red dot shown on a button.
    static bool HasBadge(const engine::Component& button) {
        const engine::Transform& t = button.GetTransform();
        for (size_t i = 0; i < t.GetChildCount(); ++i) {
            const engine::SceneObject& child = t.GetChild(i).GetObject();
            if (child.GetName() == "RedDot" && child.IsActiveSelf()) return true;
        }
        return false;
    }
    KillCoins kills_;

    Code::UI::Panels::InventoryController& Panel() { return *View()->inventoryController.Get(); }
    int32_t Count(CurrencyType type) { return Game().CurrencyManager()->GetCurrencyCount(type); }

    // A summon at the altar, or a press on the card that waits there; then the card's window
    // slides in to its place.
    void BringUpCard() {
        if (Panel().IsItemWaiting()) Press(Panel().openPanelButton.Get());
        else Press(Panel().summonButton.Get());
        auto itemWindow = [] { return OpenWindow() == WindowStateType::ItemInfo || OpenWindow() == WindowStateType::ItemInfoCompare; };
        ASSERT_TRUE(RunUntil(itemWindow, 240)) << "no item window opened";
        RunSeconds(0.7f);
    }
    std::shared_ptr<ItemInstance> CardInWindow() {
        auto* page = dynamic_cast<GameplayState*>(Game().GameStateManager->CurrentState);
        if (!page) return nullptr;
        if (OpenWindow() == WindowStateType::ItemInfo && page->CurrentItemInfoStateData())
            return page->CurrentItemInfoStateData()->newItemData.itemInstance;
        if (OpenWindow() == WindowStateType::ItemInfoCompare && page->CurrentItemInfoCompareStateData())
            return page->CurrentItemInfoCompareStateData()->lowerItemData.itemInstance;
        return nullptr;
    }
    const Code::StateManagement::WindowActionButton* EquipButton() {
        if (auto* single = Window<ItemInfoWindowState>()) return single->WindowController->equipButton.Get();
        return Window<ItemInfoCompareWindowState>()->WindowController->equipButton.Get();
    }
    const Code::StateManagement::WindowActionButton* CloseButton() {
        if (auto* single = Window<ItemInfoWindowState>()) return single->WindowController->CloseButtons.at(0).Get();
        return Window<ItemInfoCompareWindowState>()->WindowController->CloseButtons.at(0).Get();
    }
    void FeedSouls(int32_t atLeast) {
        if (Count(CurrencyType::Souls) < atLeast)
            Game().CurrencyManager()->AddCurrency(atLeast - Count(CurrencyType::Souls), CurrencyType::Souls);
    }

    // The opening tutorial: summon, equip the stronger card, sell the old one.
    void PlayTutorial() {
        ASSERT_TRUE(RunUntil([] { return engine::FrameTime::TimeScale() == 0.f; }, 240)) << "no tutorial hold";
        BringUpCard();
        Press(EquipButton());
        if (OpenWindow() == WindowStateType::ItemInfoCompare) {
            RunSeconds(0.7f);
            Press(Window<ItemInfoCompareWindowState>()->WindowController->sellButton.Get());
        }
        ASSERT_EQ(OpenWindow(), WindowStateType::None);
        auto* tutorial = Game().TutorialManager();
        EXPECT_TRUE(tutorial->IsSummonCompleted());
        EXPECT_TRUE(tutorial->IsEquipCompleted());
        EXPECT_GT(engine::FrameTime::TimeScale(), 0.f);
    }
};

// The main screen listens for the record that would fly idle icons out of a point, which nothing
// raises, and leaves it alone: nothing opens, flies or is paid.
TEST_F(MainScreenPlay, TheMainScreenHearsTheIdleIconRecordAndLeavesItAlone) {
    Boot();
    RunSeconds(1.f);
    Code::Tests::DeliveryWatch watch(*Game().EventBus);
    watch.Name(View(), "GameplayController");
    watch.NameType<Code::Events::OnSpawnRewardFromIdleIncome>();
    const WindowStateType open = OpenWindow();
    const int32_t coins = Count(CurrencyType::Coins);
    Game().EventBus->Raise(Code::Events::OnSpawnRewardFromIdleIncome({}, Code::Data::GameplayData::RewardType::Coins));
    EXPECT_EQ(watch.Entries(), (std::vector<Code::Tests::Delivery>{
                                   Code::Tests::Got<Code::Events::OnSpawnRewardFromIdleIncome>("GameplayController")}));
    RunFrames(5);
    EXPECT_EQ(OpenWindow(), open);
    EXPECT_EQ(Count(CurrencyType::Coins), coins);
}

TEST_F(MainScreenPlay, ItemWindowsAnswerEveryPressAfterTheTutorialAndAPendingCardComesBackAfterARestart) {
    // The slots the stages won on the way unlock are taken as announced, so that only item
    // windows open here.
    engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
    scenario::TakeEveryUnlock(engine::Prefs::Current());
    engine::Prefs::SetCurrent(nullptr);
    Boot();
    PlayTutorial();

    // Twenty windows answered by Equip, Sell, X and the back key in turn.
    enum class Answer { Equip, Sell, Close, Back };
    const Answer answers[4] = {Answer::Equip, Answer::Sell, Answer::Close, Answer::Back};
    int closedWithCardWaiting = 0;
    for (int turn = 0; turn < 20; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        FeedSouls(5);
        BringUpCard();
        const std::shared_ptr<ItemInstance> card = CardInWindow();
        ASSERT_NE(card, nullptr);
        const std::optional<ItemInstance> before = Equipped(card->type);
        const int32_t coins = Count(CurrencyType::Coins);
        const double killed = kills_.coins;
        Answer answer = answers[turn % 4];
        // The new-item window has no Sell: its card is equipped instead.
        if (answer == Answer::Sell && OpenWindow() == WindowStateType::ItemInfo) answer = Answer::Equip;
        switch (answer) {
            case Answer::Equip: {
                Press(EquipButton());
                EXPECT_TRUE(SameCard(Equipped(card->type), *card)) << "the slot does not hold the card";
                if (OpenWindow() == WindowStateType::ItemInfoCompare) {
                    // The swapped-out card waits in the window; it is sold to close it.
                    ASSERT_TRUE(before.has_value());
                    RunSeconds(0.5f);
                    Press(Window<ItemInfoCompareWindowState>()->WindowController->sellButton.Get());
                    ExpectCoinsMovedBy(coins, killed, before->sellValue);
                } else {
                    ExpectCoinsMovedBy(coins, killed, 0);
                }
                EXPECT_EQ(Game().ItemManager()->GetCachedItem(), nullptr);
                break;
            }
            case Answer::Sell:
                Press(Window<ItemInfoCompareWindowState>()->WindowController->sellButton.Get());
                ExpectCoinsMovedBy(coins, killed, card->sellValue);
                EXPECT_TRUE(before && SameCard(Equipped(card->type), *before)) << "a sold card changed the slot";
                EXPECT_EQ(Game().ItemManager()->GetCachedItem(), nullptr);
                break;
            case Answer::Close:
            case Answer::Back:
                if (answer == Answer::Close) Press(CloseButton());
                else PressKey(engine::Key::Escape);
                ExpectCoinsMovedBy(coins, killed, 0);
                if (before) { EXPECT_TRUE(SameCard(Equipped(card->type), *before)); }
                else EXPECT_FALSE(Equipped(card->type).has_value());
                ++closedWithCardWaiting;
                break;
        }
        EXPECT_EQ(OpenWindow(), WindowStateType::None) << "the window did not close";
        RunSeconds(1.2f);
        if (answer == Answer::Close || answer == Answer::Back) {
            EXPECT_TRUE(Panel().IsItemWaiting()) << "the card does not wait on the altar";
            auto waiting = Game().ItemManager()->GetCachedItem();
            ASSERT_NE(waiting, nullptr);
            EXPECT_EQ(waiting->id, card->id);
        } else {
            EXPECT_FALSE(Panel().IsItemWaiting());
        }
    }
    EXPECT_EQ(closedWithCardWaiting, 10);

    // The card left on the altar at the quit is offered again after the restart.
    ASSERT_TRUE(Panel().IsItemWaiting());
    const auto pending = Game().ItemManager()->GetCachedItem();
    ASSERT_NE(pending, nullptr);
    Restart();
    RunSeconds(0.5f);
    ASSERT_TRUE(Panel().IsItemWaiting());
    Code::UI::InventoryItemUI* shown = Panel().summonedItem.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetObject().IsActiveInHierarchy()) << "the pending card is not shown";
    EXPECT_EQ(shown->levelText->GetText(), "lv." + std::to_string(pending->level));
    BringUpCard();
    const auto offered = CardInWindow();
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->id, pending->id);
    EXPECT_EQ(offered->level, pending->level);
    Press(EquipButton());
    if (OpenWindow() == WindowStateType::ItemInfoCompare) {
        RunSeconds(0.5f);
        Press(Window<ItemInfoCompareWindowState>()->WindowController->sellButton.Get());
    }
    EXPECT_EQ(OpenWindow(), WindowStateType::None);
    RunSeconds(1.2f);
    EXPECT_FALSE(Panel().IsItemWaiting());
    EXPECT_TRUE(Panel().summonButton->interactable) << "summoning stays locked";

    // And after one more restart nothing is pending any more.
    Restart();
    RunSeconds(0.5f);
    EXPECT_FALSE(Panel().IsItemWaiting());
    EXPECT_EQ(Game().ItemManager()->GetCachedItem(), nullptr);
}

TEST_F(MainScreenPlay, TheAltarStepEndsInAFinishedUpgradeAndEveryMainScreenWindowOpensClosesAndActs) {
    Boot();
    PlayTutorial();
    auto* ui = Code::Core::UIHelper::Instance.Get();
    engine::SceneObject* darken = ui->TutorialDarken.Get();
    ASSERT_NE(darken, nullptr);

    // An open window holds presses on the page beneath back.
    FeedSouls(5);
    Press(View()->summonPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::SummonUpgrade);
    RunSeconds(0.7f);
    const int32_t souls = Count(CurrencyType::Souls);
    PressAt(ScreenPoint(*Panel().summonButton.Get()));
    EXPECT_FALSE(Panel().IsSummoning()) << "a press went through the window to the summon button";
    RunSeconds(1.5f);
    EXPECT_GE(Count(CurrencyType::Souls), souls);
    // The price is red and Upgrade only explains itself while the coins are short.
    auto* altarWindow = Window<SummonUpgradeWindowState>();
    ASSERT_NE(altarWindow, nullptr);
    EXPECT_FALSE(altarWindow->StateData().isUpgradeAffordable);
    EXPECT_EQ(altarWindow->StateData().upgradeValueText, "<color=#FF4040>150</color>");
    Press(altarWindow->WindowController->upgradeButton.Get());
    EXPECT_FALSE(Game().AltarManager()->IsUpgrading());
    EXPECT_EQ(Code::UI::InfoTextPopup::Instance->infoText->GetText(), "You don't have enough money to upgrade.");
    PressKey(engine::Key::Escape);
    ASSERT_EQ(OpenWindow(), WindowStateType::None);

    // Enough coins start the altar step: the screen darkens around the altar button.
    Game().CurrencyManager()->AddCurrency(150 - Count(CurrencyType::Coins) + 20, CurrencyType::Coins);
    RunSeconds(0.2f);
    ASSERT_TRUE(darken->IsActiveSelf()) << "no altar step";
    Press(View()->summonPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::SummonUpgrade) << "the altar button does not take the press";
    RunSeconds(1.f);
    altarWindow = Window<SummonUpgradeWindowState>();
    EXPECT_TRUE(darken->IsActiveSelf()) << "the window shows no upgrade step";
    EXPECT_EQ(altarWindow->StateData().upgradeValueText, "<color=white>150</color>");
    const int32_t coins = Count(CurrencyType::Coins);
    Press(altarWindow->WindowController->upgradeButton.Get());
    EXPECT_TRUE(Game().TutorialManager()->IsAltarUpgradeCompleted());
    EXPECT_FALSE(darken->IsActiveSelf());
    EXPECT_TRUE(Game().AltarManager()->IsUpgrading());
    EXPECT_LE(Count(CurrencyType::Coins), coins - 150 + 5);
    EXPECT_TRUE(altarWindow->StateData().shouldEnableSlider);
    // A second press while it runs takes nothing.
    const int32_t afterPay = Count(CurrencyType::Coins);
    Press(altarWindow->WindowController->upgradeButton.Get());
    EXPECT_GE(Count(CurrencyType::Coins), afterPay);

    // Half the time later the bar is half full; at the end the window shows the new level.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(15));
    RunFrames(2);
    EXPECT_NEAR(altarWindow->WindowController->upgradeTimerSlider->GetValue(), 0.5f, 0.05f);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(16));
    RunFrames(3);
    EXPECT_FALSE(Game().AltarManager()->IsUpgrading());
    EXPECT_EQ(Game().AltarManager()->CurrentLevel(), 2);
    EXPECT_EQ(altarWindow->StateData().currentLevel, 2);
    EXPECT_EQ(altarWindow->WindowController->currentLevelText->GetText(), "2");
    Press(altarWindow->WindowController->CloseButtons.at(0).Get());
    EXPECT_EQ(OpenWindow(), WindowStateType::None);

    // An equipped slot shows its card, read only.
    const auto melee = Equipped(ItemType::MeleeUnit);
    ASSERT_TRUE(melee.has_value());
    RunSeconds(0.5f);
    Press(Panel().inventoryItemSlots[ItemType::MeleeUnit]->inventoryItemInfoButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::InventoryItemInfo);
    RunSeconds(0.7f);
    auto* slotWindow = Window<InventoryItemInfoWindowState>();
    EXPECT_EQ(slotWindow->WindowController->itemName->GetText(), melee->name);
    Press(slotWindow->WindowController->CloseButtons.at(0).Get());
    EXPECT_EQ(OpenWindow(), WindowStateType::None);

    // Past the stages that unlock them, the Auto and Idle buttons open their windows.
    Quit();
    engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
    std::string stages = engine::Prefs::Current().GetString("StageSaveData", "");
    const std::string field = "\"lastCompletedStageID\":";
    const size_t at = stages.find(field);
    ASSERT_NE(at, std::string::npos);
    stages.replace(at + field.size(), stages.find(',', at) - at - field.size(), "105");
    engine::Prefs::Current().SetString("StageSaveData", stages);
    scenario::TakeEveryUnlock(engine::Prefs::Current());
    engine::Prefs::SetCurrent(nullptr);
    Boot();
    ASSERT_TRUE(Game().UnlockManager()->IsMetaFeatureUnlocked(Code::Managers::MetaFeatureType::AutoSummon));
    for (int i = 0; i < 10 && OpenWindow() != WindowStateType::None; ++i) {
        PressKey(engine::Key::Escape);
        RunSeconds(0.5f);
    }
    ASSERT_EQ(OpenWindow(), WindowStateType::None);

    FeedSouls(30);
    Press(View()->autoSummonPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::AutoSummon);
    RunFrames(5);
    auto* autoWindow = Window<AutoSummonWindowState>();
    const auto& rows = autoWindow->WindowController->Items();
    ASSERT_EQ(rows.size(), 3u) << "level 2 gives Common, Uncommon and Rare";
    const bool uncommonKept = Game().AltarManager()->GetAutoSummoningRarities()[1];
    Press(rows[1]->toggleButton.Get());
    EXPECT_NE(Game().AltarManager()->GetAutoSummoningRarities()[1], uncommonKept);
    EXPECT_EQ(autoWindow->WindowController->TxtAutoSummonState->GetText(), "Auto summoning disabled");
    Press(autoWindow->WindowController->startButton.Get());
    EXPECT_EQ(OpenWindow(), WindowStateType::None);
    RunSeconds(0.3f);
    EXPECT_TRUE(Panel().IsAutoSummonActivated()) << "auto-summoning did not start";
    EXPECT_NE(engine::Prefs::Current().GetString("AltarSaveData", "").find(uncommonKept ? "false" : "true"), std::string::npos);
    // Stop from the window: the loop ends and the window stays open with Start again.
    RunSeconds(3.f);
    for (int i = 0; i < 20 && OpenWindow() != WindowStateType::None; ++i) {
        PressKey(engine::Key::Escape);
        RunSeconds(0.2f);
    }
    Press(View()->autoSummonPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::AutoSummon);
    RunFrames(5);
    autoWindow = Window<AutoSummonWindowState>();
    EXPECT_EQ(autoWindow->WindowController->TxtAutoSummonState->GetText(), "Auto summoning in progress");
    Press(autoWindow->WindowController->stopButton.Get());
    EXPECT_EQ(OpenWindow(), WindowStateType::AutoSummon);
    EXPECT_EQ(autoWindow->WindowController->TxtAutoSummonState->GetText(), "Auto summoning disabled");
    EXPECT_FALSE(Panel().IsAutoSummonActivated());
    PressKey(engine::Key::Escape);
    RunSeconds(2.f);
    for (int i = 0; i < 20 && OpenWindow() != WindowStateType::None; ++i) {
        PressKey(engine::Key::Escape);
        RunSeconds(0.2f);
    }

    // An hour away pays idle income: the next start opens the idle window by itself and the
    // Idle button carries its badge until the claim.
    engine_->NotifyPauseChanged(true);
    engine::Clock::Advance(engine::TimeSpan::FromMinutes(30));
    engine_->NotifyPauseChanged(false);
    Quit();
    engine::Clock::Advance(engine::TimeSpan::FromMinutes(30));
    Boot();
    RunFrames(5);
    ASSERT_EQ(OpenWindow(), WindowStateType::IdleRewards) << "the idle window did not open at the start";
    auto* idle = Game().IdleRewardManager();
    const int32_t pendingCoins = idle->ClaimableCoins();
    const int32_t pendingSouls = idle->ClaimableSouls();
    ASSERT_GT(pendingCoins, 0);
    EXPECT_TRUE(HasBadge(*View()->idleRewardPanelButton.Get())) << "no badge on the Idle button";
    RunSeconds(0.5f);
    auto* idleWindow = Window<IdleRewardWindowState>();
    EXPECT_EQ(idleWindow->StateData().claimableCoins, pendingCoins);
    EXPECT_EQ(idleWindow->WindowController->collectionTimeText->GetText().rfind("1h", 0), 0u);
    const int32_t coinsBefore = Count(CurrencyType::Coins);
    const int32_t soulsBefore = Count(CurrencyType::Souls);
    const double killed = kills_.coins;
    Press(idleWindow->WindowController->claimButton.Get());
    ExpectCoinsMovedBy(coinsBefore, killed, pendingCoins);
    EXPECT_EQ(Count(CurrencyType::Souls) - soulsBefore, pendingSouls);
    EXPECT_EQ(idle->ClaimableCoins(), 0);
    EXPECT_FALSE(HasBadge(*View()->idleRewardPanelButton.Get())) << "the badge stayed after the claim";
    EXPECT_EQ(idleWindow->WindowController->Bursts(), pendingSouls > 0 ? 2 : 1);
    RunFrames(2);
    EXPECT_EQ(idleWindow->StateData().claimableCoins, 0) << "the window does not refresh after the claim";
    const int32_t paid = Count(CurrencyType::Coins);
    Press(idleWindow->WindowController->claimButton.Get());
    EXPECT_LE(Count(CurrencyType::Coins) - paid, static_cast<int32_t>(kills_.coins - killed) + 1) << "paid twice";
    Press(idleWindow->WindowController->CloseButtons.at(0).Get());
    EXPECT_EQ(OpenWindow(), WindowStateType::None);
    // The Idle button opens it again, now with nothing waiting.
    Press(View()->idleRewardPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::IdleRewards);
    RunSeconds(0.5f);
    idleWindow = Window<IdleRewardWindowState>();
    EXPECT_EQ(idleWindow->StateData().claimableCoins, 0);
    Press(idleWindow->WindowController->CloseButtons.at(0).Get());
    EXPECT_EQ(OpenWindow(), WindowStateType::None);
}

}  // namespace
