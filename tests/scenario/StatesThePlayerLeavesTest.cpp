// States a player must always be able to leave, played on the real first scene by presses at
// screen positions: an announcement that opens under the paused developer menu, the heroes tab
// opened before any hero, the heroes page's two buttons, and a summoned card that comes while
// another window is open.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FrameTime.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/debug/DebugButton.h"
#include "src/screens/debug/DebugMenu.h"
#include "src/screens/debug/DebugMenuPage.h"
#include "src/screens/states/HeroState.h"
#include "src/screens/views/HeroController.h"
#include "src/screens/views/InventoryController.h"
#include "src/screens/windows/AutoSummonWindowState.h"
#include "src/screens/windows/IdleRewardWindowState.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/UnitCardItemUI.h"
#include "tests/scenario/DeveloperMenuGame.h"
#include "tests/scenario/PlayedGame.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/TutorialHand.h"
#include "tests/scenario/UnlocksTaken.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::UnitType;
using Code::DebugTools::DebugMenuPageType;
using Code::StateManagement::GameStateType;
using namespace Code::StateManagement;

// Every first-run lesson learnt but those a test names.
struct Lessons {
    bool hero = true;
    bool dungeonHeroFirstStep = false;
};

class StatesThePlayerLeaves : public scenario::DeveloperMenuGame {
protected:
    // A saved game as far as a stage, before the game starts on it.
    void SeedProgress(int32_t stage, Lessons lessons, bool unlocksTaken) {
        engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
        engine::Prefs& store = engine::Prefs::Current();
        store.SetString("StageSaveData", "{\"lastCompletedStageID\":" + std::to_string(stage) +
                                             ",\"lastCompletedWaveID\":" + std::to_string(stage * 10 + 5) + "}");
        auto flag = [](bool b) { return b ? std::string("true") : std::string("false"); };
        store.SetString("TutorialSaveState",
                        "{\"isSummonCompleted\":true,\"isEquipCompleted\":true,\"isSellCompleted\":true,"
                        "\"isAltarUpgradeCompleted\":true,\"isMeleeBuffSummon\":true,\"isDungeonCompleted\":true,"
                        "\"isHeroCompleted\":" + flag(lessons.hero) + ",\"isTalentsCompleted\":true,"
                        "\"isDungeonHeroCompletedFirstStep\":" + flag(lessons.dungeonHeroFirstStep) +
                        ",\"isDungeonHeroCompletedSecondStep\":false}");
        if (unlocksTaken) scenario::TakeEveryUnlock(store);
        store.Flush();
        engine::Prefs::SetCurrent(nullptr);
    }
    // Closes whatever window the start opened: an idle claim by the back key, announcements,
    // which the back key leaves open, by their button.
    void CloseStartWindows() {
        RunSeconds(1.f);
        for (int i = 0; i < 20 && OpenWindow() != WindowStateType::None; ++i) {
            if (OpenWindow() == WindowStateType::Unlock) TakeAnnouncements();
            else PressKey(engine::Key::Escape);
            RunSeconds(0.5f);
        }
        ASSERT_EQ(OpenWindow(), WindowStateType::None);
    }


    static HeroController* HeroPage() {
        auto* page = Game().GameStateManager->CurrentState;
        auto* heroes = page && page->IsEntered() ? dynamic_cast<HeroState*>(page) : nullptr;
        return heroes ? heroes->Controller.Get() : nullptr;
    }
    static bool Darkened() {
        engine::SceneObject* darken = Code::Core::UIHelper::Instance->TutorialDarken.Get();
        return darken && darken->IsActiveInHierarchy();
    }
    static Code::UI::Panels::InventoryController& Panel() { return *View()->inventoryController.Get(); }
    static std::string Toast() {
        Code::UI::InfoTextPopup* popup = Code::UI::InfoTextPopup::Instance.Get();
        return popup && popup->IsActive() && popup->infoText ? popup->infoText->GetText() : std::string();
    }
    // The toast is drawn after the page: its canvas sorts above the page's, on layer and order.
    static bool ToastDrawnOverThePage(engine::Component& page) {
        Code::UI::InfoTextPopup* popup = Code::UI::InfoTextPopup::Instance.Get();
        engine::Canvas* toast = popup ? engine::Canvas::Owning(popup->GetObject()) : nullptr;
        engine::Canvas* below = engine::Canvas::Owning(page.GetObject());
        if (!toast || !below) return false;
        const std::pair<int, int> over{toast->SortingLayerIndex(), toast->SortingOrderValue()};
        const std::pair<int, int> under{below->SortingLayerIndex(), below->SortingOrderValue()};
        return over > under;
    }
    static int32_t Cards(UnitType hero) {
        return Game().CurrencyManager()->GetCurrencyCount(static_cast<CurrencyType>(static_cast<int32_t>(hero)));
    }
    static int32_t Level(UnitType hero) {
        const auto* data = Game().HeroManager()->heroSaveData.metaData.Find(hero);
        return data ? data->Level : -1;
    }
    bool ItemWindowOpen() const {
        return OpenWindow() == WindowStateType::ItemInfo || OpenWindow() == WindowStateType::ItemInfoCompare;
    }
    // Decides the card in the open item window: equip it, and sell what it replaced.
    void DecideCard() {
        RunSeconds(0.7f);
        if (auto* single = Window<ItemInfoWindowState>()) {
            Press(single->WindowController->equipButton.Get());
        } else {
            Press(Window<ItemInfoCompareWindowState>()->WindowController->sellButton.Get());
        }
        ASSERT_FALSE(ItemWindowOpen());
    }
};

TEST_F(StatesThePlayerLeaves, AnAnnouncementUnderThePausedDeveloperMenuPlaysAndItsButtonLeadsOnOnceTheMenuCloses) {
    SeedProgress(0, {}, false);
    OfferDeveloperMenu();
    Boot();
    CloseStartWindows();

    // The menu holds the game speed at 0 while it is open; Unlock all announces at once.
    Press(Menu().debugButton.Get());
    ASSERT_TRUE(Menu().IsOpen());
    ASSERT_EQ(engine::FrameTime::TimeScale(), 0.f);
    PressMenuTab("Unlock");
    PressMenuRow(DebugMenuPageType::Unlock, "Unlock all");
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::Unlock; }, 120)) << "no announcement";
    auto* view = Window<UnlockWindowState>()->WindowController.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(RunUntil([view] { return view->IsAnimationDone(); }, 240))
        << "the announcement stands still while the game speed is 0, without its button";
    EXPECT_EQ(engine::FrameTime::TimeScale(), 0.f);
    // The open menu lies over the announcement; once it is closed the button takes the press.
    Press(Menu().debugButton.Get());
    ASSERT_FALSE(Menu().IsOpen());
    Press(view->openUnlockedButton.Get());
    EXPECT_NE(OpenWindow(), WindowStateType::Unlock) << "the button did not lead on";
}

TEST_F(StatesThePlayerLeaves, TheHeroesTabOpenedBeforeAnyHeroLeavesThePageFreeAndTheLessonWaitsForAHero) {
    // Far from the first hero's stage, with the tab's announcement taken; the developer menu
    // opens the tab.
    SeedProgress(110, {.hero = false}, true);
    OfferDeveloperMenu();
    Boot();
    CloseStartWindows();
    Press(Menu().debugButton.Get());
    PressMenuTab("Unlock");
    PressMenuRow(DebugMenuPageType::Unlock, "Unlock all");
    Press(Menu().debugButton.Get());
    ASSERT_FALSE(Menu().IsOpen());
    CloseStartWindows();

    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        Press(scenario::TabButton(GameStateType::Hero));
        ASSERT_TRUE(RunUntil([] { return HeroPage() != nullptr; }, 300)) << "the heroes tab did not answer";
        ASSERT_FALSE(HeroPage()->StateData().unitCards.front().isUnlocked) << "the first hero is still locked";
        RunSeconds(1.5f);
        EXPECT_EQ(HeroPage()->TutorialStep(), 0) << "the lesson points at a locked card";
        EXPECT_FALSE(Darkened());
        // The tab bar answers: back to the battle.
        Press(scenario::TabButton(GameStateType::MainGameplay));
        ASSERT_TRUE(RunUntil([] { return View() != nullptr; }, 300)) << "the page is held";
    }

    // Once the first hero's stage is won the lesson points at that hero, whose card opens.
    Quit();
    SeedProgress(205, {.hero = false}, true);
    Boot();
    CloseStartWindows();
    Press(scenario::TabButton(GameStateType::Hero));
    ASSERT_TRUE(RunUntil([] { return HeroPage() != nullptr; }, 300));
    RunSeconds(1.5f);
    HeroController* page = HeroPage();
    ASSERT_EQ(page->TutorialStep(), 1);
    EXPECT_TRUE(Darkened());
    Press(page->heroCards.front()->unitInfoButton.Get());
    EXPECT_EQ(OpenWindow(), WindowStateType::HeroInfo);
    // The window's step points at Equip, whose press ends the lesson.
    ASSERT_TRUE(scenario::PressWhereTheHandPoints(*engine_));
    EXPECT_TRUE(Game().TutorialManager()->IsHeroCompleted());
    EXPECT_FALSE(Darkened());
}

TEST_F(StatesThePlayerLeaves, EveryPressOfTheHeroesPageButtonsUpgradesEquipsOrSaysWhyNot) {
    // The first hero's stage is won: the Hunter is unlocked and in the deck, with cards for one
    // level; the heroes tab's red dot waits for a later stage.
    SeedProgress(205, {}, true);
    engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
    engine::Prefs::Current().SetString("MetaSaveData", "{\"metaData\":{\"Hunter\":{\"Tier\":1,\"Level\":1,\"UnitType\":610,"
                                                        "\"IsUnlocked\":true}},\"deckUnits\":[610]}");
    engine::Prefs::SetCurrent(nullptr);
    Boot();
    CloseStartWindows();
    Game().CurrencyManager()->AddCurrency(12, static_cast<CurrencyType>(static_cast<int32_t>(UnitType::Hunter)));
    ASSERT_FALSE(Game().UnlockManager()->IsFeatureAvailable("MetaUpgrade"));
    Press(scenario::TabButton(GameStateType::Hero));
    ASSERT_TRUE(RunUntil([] { return HeroPage() != nullptr; }, 300));
    RunSeconds(1.5f);
    HeroController* page = HeroPage();

    // Upgrade All raises the hero its card shows as upgradeable, then says that nothing is left.
    ASSERT_TRUE(page->StateData().unitCards.front().isUpgradeable);
    Press(page->upgradeAllButton.Get());
    EXPECT_EQ(Level(UnitType::Hunter), 2);
    EXPECT_EQ(Cards(UnitType::Hunter), 7);
    Press(page->upgradeAllButton.Get());
    EXPECT_EQ(Level(UnitType::Hunter), 2);
    RunSeconds(0.4f);
    EXPECT_EQ(Toast(), "You don't have upgrade.");
    EXPECT_TRUE(ToastDrawnOverThePage(*page)) << "the toast is drawn under the page";

    // Equip Best with the best deck already in place says so.
    RunSeconds(3.f);
    Press(page->equipBestButton.Get());
    ASSERT_EQ(Game().HeroManager()->heroSaveData.deckUnits.size(), 1u);
    RunSeconds(0.4f);
    EXPECT_EQ(Toast(), "Your best heroes are in the deck.");
}

TEST_F(StatesThePlayerLeaves, TheUpgradeAllLessonEndsAtItsFirstPressEvenWithNothingToUpgrade) {
    // The heroes dungeon was started (the lesson's first step); no hero can be raised.
    SeedProgress(206, {.dungeonHeroFirstStep = true}, true);
    engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
    engine::Prefs::Current().SetString("MetaSaveData", "{\"metaData\":{\"Hunter\":{\"Tier\":1,\"Level\":1,\"UnitType\":610,"
                                                        "\"IsUnlocked\":true}},\"deckUnits\":[610]}");
    engine::Prefs::SetCurrent(nullptr);
    Boot();
    CloseStartWindows();
    Press(scenario::TabButton(GameStateType::Hero));
    ASSERT_TRUE(RunUntil([] { return HeroPage() != nullptr; }, 300));
    RunSeconds(1.5f);
    HeroController* page = HeroPage();
    ASSERT_EQ(page->TutorialStep(), 2);
    ASSERT_TRUE(Darkened());
    Press(page->upgradeAllButton.Get());
    EXPECT_TRUE(Game().TutorialManager()->IsDungeonHeroCompletedSecondStep());
    EXPECT_FALSE(Darkened()) << "the page stays dark after the pointed button was pressed";
    RunSeconds(0.4f);
    EXPECT_EQ(Toast(), "You don't have upgrade.");
    Press(scenario::TabButton(GameStateType::MainGameplay));
    EXPECT_TRUE(RunUntil([] { return View() != nullptr; }, 300));
}

TEST_F(StatesThePlayerLeaves, ACardThatCameWhileAnotherWindowWasOpenOpensItsWindowOnceThatWindowCloses) {
    SeedProgress(103, {}, true);
    Boot();
    CloseStartWindows();
    Game().CurrencyManager()->AddCurrency(20, CurrencyType::Souls);
    RunFrames(2);

    // A summon, and the altar's window opened while the card is still in the air.
    Press(Panel().summonButton.Get());
    ASSERT_TRUE(Panel().IsSummoning());
    Press(View()->summonPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::SummonUpgrade);
    ASSERT_TRUE(RunUntil([] { return Panel().IsItemWaiting(); }, 180)) << "the card did not wait on the altar";
    EXPECT_TRUE(Panel().IsWaitingCueShown()) << "the waiting card gives no cue";
    EXPECT_TRUE(Panel().IsSummonButtonOn()) << "Summon is grey beside the waiting card, which it leads to";

    // Closing that window brings up the card's own window; deciding it frees the altar.
    Press(Window<SummonUpgradeWindowState>()->WindowController->CloseButtons.at(0).Get());
    ASSERT_TRUE(RunUntil([this] { return ItemWindowOpen(); }, 60)) << "the card stays hanging over the altar";
    DecideCard();
    EXPECT_EQ(Game().ItemManager()->GetCachedItem(), nullptr);
    EXPECT_TRUE(RunUntil([] { return Panel().IsSummonButtonOn(); }, 60));

    // A card closed unanswered by the player waits again, and stays waiting.
    Press(Panel().summonButton.Get());
    ASSERT_TRUE(RunUntil([this] { return ItemWindowOpen(); }, 180));
    RunSeconds(0.7f);
    PressKey(engine::Key::Escape);
    ASSERT_FALSE(ItemWindowOpen());
    RunSeconds(1.f);
    EXPECT_TRUE(Panel().IsItemWaiting());
    EXPECT_FALSE(ItemWindowOpen()) << "a card the player closed came back by itself";
    Press(Panel().openPanelButton.Get());
    ASSERT_TRUE(ItemWindowOpen());
    DecideCard();
}

TEST_F(StatesThePlayerLeaves, AutoSummonGoesOnOnceACardThatWaitedForAWindowIsDecided) {
    // Past the stage of auto-summon, on altar level 2, with every rarity kept.
    SeedProgress(105, {}, true);
    engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
    engine::Prefs::Current().SetString("AltarSaveData", "{\"altarLevel\":2,\"isUpgrading\":false,\"upgradeEndUtcTicks\":0,"
                                                        "\"upgradeStartUtcTicks\":0,\"upgradeTotalSeconds\":0,"
                                                        "\"isAutoSummoning\":[true,true,true,true,true,true,true,true]}");
    engine::Prefs::SetCurrent(nullptr);
    Boot();
    CloseStartWindows();
    Game().CurrencyManager()->AddCurrency(40, CurrencyType::Souls);
    RunFrames(2);
    Press(View()->autoSummonPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::AutoSummon);
    RunFrames(5);
    Press(Window<AutoSummonWindowState>()->WindowController->startButton.Get());
    RunSeconds(0.3f);
    ASSERT_TRUE(Panel().IsAutoSummonActivated());

    // The first card opens its window; deciding it starts the next summon, during which the
    // idle window is opened.
    ASSERT_TRUE(RunUntil([this] { return ItemWindowOpen(); }, 240));
    DecideCard();
    ASSERT_TRUE(RunUntil([] { return Panel().IsSummoning(); }, 60)) << "auto-summon did not go on";
    Press(View()->idleRewardPanelButton.Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::IdleRewards);
    ASSERT_TRUE(RunUntil([] { return Panel().IsItemWaiting(); }, 180));
    const int32_t souls = Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Souls);

    Press(Window<IdleRewardWindowState>()->WindowController->CloseButtons.at(0).Get());
    ASSERT_TRUE(RunUntil([this] { return ItemWindowOpen(); }, 60)) << "auto-summon stopped at the waiting card";
    DecideCard();
    EXPECT_TRUE(RunUntil([souls] { return Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Souls) < souls; }, 240))
        << "no summon after the card was decided";
    EXPECT_TRUE(Panel().IsAutoSummonActivated());
}

}  // namespace
