// Each page's tutorial played on the real first scene by presses at screen positions, in the
// order of unlocks that opens a page's tab before its content: a step that would darken the
// page over a control that cannot do what it asks (every dungeon line locked, no token to buy a
// talent with) waits and leaves the tab bar free, and starts once it can; the hero dungeon's
// steps lead from the heroes line to the Upgrade All button, whose line keeps clear of the
// heroes; the altar's step waits for a summoned card to be decided and never lets a card open
// under its darkening; and a card left waiting on the altar is reached by the Summon button.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FrameTime.h"
#include "engine/json/Json.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/ui/Label.h"
#include "src/data/enums/DungeonType.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/CurrencyState.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/TalentManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/debug/DebugButton.h"
#include "src/screens/debug/DebugMenu.h"
#include "src/screens/debug/DebugMenuPage.h"
#include "src/screens/states/DungeonState.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/states/HeroState.h"
#include "src/screens/states/TalentsState.h"
#include "src/screens/views/DungeonController.h"
#include "src/screens/views/DungeonItemUI.h"
#include "src/screens/views/DungeonsSelectionController.h"
#include "src/screens/views/HeroController.h"
#include "src/screens/views/InventoryController.h"
#include "src/screens/views/TalentsController.h"
#include "src/screens/windows/DungeonInfoWindowController.h"
#include "src/screens/windows/DungeonInfoWindowState.h"
#include "src/screens/windows/ItemInfoCompareWindowState.h"
#include "src/screens/windows/ItemInfoCompareWindowStateController.h"
#include "src/screens/windows/ItemInfoWindowState.h"
#include "src/screens/windows/ItemInfoWindowStateController.h"
#include "src/screens/windows/SummonUpgradeWindowState.h"
#include "src/screens/windows/SummonUpgradeWindowStateController.h"
#include "src/widgets/GameActionButton.h"
#include "src/widgets/UIHelper.h"
#include "src/widgets/UnitCardItemUI.h"
#include "tests/scenario/DeveloperMenuGame.h"
#include "tests/scenario/PlayedGame.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/TutorialHand.h"
#include "tests/scenario/UnlocksTaken.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::DungeonType;
using Code::DebugTools::DebugMenuPageType;
using Code::Managers::TutorialSaveState;
using namespace Code::StateManagement;

// The three dungeon lines open at their first dungeon, the resources and heroes lines holding
// the keys given (the talents line holds both), the keys refilled just now.
std::string OpenLines(int resourceKeys, int heroKeys) {
    return "{\"resourceDungeonProgress\":0,\"resourceRemainingCount\":" + std::to_string(resourceKeys) +
           ",\"isResourceUnlocked\":true,\"heroDungeonProgress\":0,\"heroRemainingCount\":" +
           std::to_string(heroKeys) +
           ",\"isHeroUnlocked\":true,\"talentDungeonProgress\":0,\"talentRemainingCount\":2,"
           "\"isTalentUnlocked\":true,\"lastResetTimeTicks\":" +
           std::to_string(engine::Clock::UtcNow().Ticks()) + "}";
}

// Every tutorial step done; a test clears the ones it plays.
TutorialSaveState EveryLessonLearnt() {
    TutorialSaveState lessons;
    lessons.isSummonCompleted = lessons.isEquipCompleted = lessons.isSellCompleted = true;
    lessons.isAltarUpgradeCompleted = lessons.isMeleeBuffSummon = lessons.isDungeonCompleted = true;
    lessons.isHeroCompleted = lessons.isTalentsCompleted = true;
    lessons.isDungeonHeroCompletedFirstStep = lessons.isDungeonHeroCompletedSecondStep = true;
    return lessons;
}

class TutorialStepsWait : public scenario::DeveloperMenuGame {
protected:
    // A saved game as far as a stage, before the game starts on it; every unlock announcement
    // taken but those named.
    void Seed(int32_t stage, const TutorialSaveState& lessons, std::initializer_list<const char*> notAnnounced = {},
              const std::string& dungeons = {}) {
        engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
        engine::Prefs& store = engine::Prefs::Current();
        store.SetString("StageSaveData", "{\"lastCompletedStageID\":" + std::to_string(stage) +
                                             ",\"lastCompletedWaveID\":" + std::to_string(stage * 10 + 5) + "}");
        store.SetString("TutorialSaveState", engine::WriteJson(lessons));
        scenario::TakeEveryUnlock(store);
        for (const char* key : notAnnounced) store.DeleteKey(key);
        if (!dungeons.empty()) store.SetString("DungeonSaveData", dungeons);
        store.Flush();
        engine::Prefs::SetCurrent(nullptr);
    }
    // One more record written before the game starts.
    void SeedRecord(const std::string& key, const std::string& text) {
        engine::Prefs::SetCurrent(engine::Prefs::Open(folder_));
        engine::Prefs::Current().SetString(key, text);
        engine::Prefs::Current().Flush();
        engine::Prefs::SetCurrent(nullptr);
    }

    static GameStateType Page() {
        auto* page = Game().GameStateManager->CurrentState;
        return page && page->IsEntered() ? page->Type : GameStateType::None;
    }
    template <class S>
    static S* PageAs() {
        auto* page = Game().GameStateManager->CurrentState;
        return page && page->IsEntered() ? dynamic_cast<S*>(page) : nullptr;
    }
    static bool Darkened() {
        engine::SceneObject* darken = Code::Core::UIHelper::Instance->TutorialDarken.Get();
        return darken && darken->IsActiveInHierarchy();
    }
    void PressTab(GameStateType page) { Press(scenario::TabButton(page)); }
    // The tab bar answers: its tab leads to the page.
    ::testing::AssertionResult TabLeadsTo(GameStateType page) {
        PressTab(page);
        if (RunUntil([page] { return Page() == page; }, 300)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the tab of page " << static_cast<int>(page) << " did not answer";
    }
    ::testing::AssertionResult PressWhereTheHandPoints() { return scenario::PressWhereTheHandPoints(*engine_); }
    static Code::UI::Panels::InventoryController& Panel() { return *View()->inventoryController.Get(); }
    bool ItemWindowOpen() const {
        return OpenWindow() == WindowStateType::ItemInfo || OpenWindow() == WindowStateType::ItemInfoCompare;
    }
    // Decides the card in the open item window: equip it, and sell what it replaced.
    void DecideCard() {
        RunSeconds(0.7f);
        if (auto* single = Window<ItemInfoWindowState>()) Press(single->WindowController->equipButton.Get());
        else Press(Window<ItemInfoCompareWindowState>()->WindowController->sellButton.Get());
        ASSERT_FALSE(ItemWindowOpen());
    }
    // The X of the open item window: the card is left undecided.
    void CloseCardWindowUndecided() {
        RunSeconds(0.7f);
        BaseWindowStateController* view = nullptr;
        if (auto* single = Window<ItemInfoWindowState>()) view = single->WindowController.Get();
        else if (auto* compare = Window<ItemInfoCompareWindowState>()) view = compare->WindowController.Get();
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(view->CloseButtons.empty());
        Press(view->CloseButtons.front().Get());
        ASSERT_FALSE(ItemWindowOpen());
    }
    // The screen rectangle of a drawn label's text.
    static engine::Rect ScreenRectOf(const engine::Component& control) {
        engine::RectTransform& rect = engine::RectOf(control.GetObject());
        engine::Canvas* canvas = engine::Canvas::Owning(control.GetObject());
        return engine::CanvasPoints::ScreenRectOf(rect, canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr);
    }
    // The first is drawn after the second: its canvas sorts above, on layer and order.
    static bool DrawnOver(engine::SceneObject& over, engine::SceneObject& under) {
        engine::Canvas* top = engine::Canvas::Owning(over);
        engine::Canvas* below = engine::Canvas::Owning(under);
        if (!top || !below) return false;
        return std::pair{top->SortingLayerIndex(), top->SortingOrderValue()} >
               std::pair{below->SortingLayerIndex(), below->SortingOrderValue()};
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

// The dungeons tab opened by the developer menu's Unlock all and the Dungeons announcement,
// with every line still locked: the page stays the player's. Once the first line opens, its
// lesson points at its card and the info window's Enter, and the press starts the dungeon.
TEST_F(TutorialStepsWait, TheDungeonsLessonWaitsForAnOpenLineAndThenLeadsIntoTheDungeon) {
    TutorialSaveState lessons = EveryLessonLearnt();
    lessons.isDungeonCompleted = false;
    Seed(105, lessons, {"Dungeons"});
    OfferDeveloperMenu();
    Boot();
    TakeAnnouncements();
    ASSERT_EQ(OpenWindow(), WindowStateType::None);
    Press(Menu().debugButton.Get());
    PressMenuTab("Unlock");
    PressMenuRow(DebugMenuPageType::Unlock, "Unlock all");
    // The announcement waits under the open menu; once the menu is closed by its button, the
    // announcement's Open leads to the dungeon page.
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::Unlock; }, 300)) << "no Dungeons announcement";
    if (Menu().IsOpen()) Press(Menu().debugButton.Get());
    ASSERT_FALSE(Menu().IsOpen());
    TakeAnnouncements();
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::DungeonsSelection; }, 300));
    ASSERT_FALSE(Game().UnlockManager()->IsDungeonUnlocked("Resources"));

    RunSeconds(1.5f);
    EXPECT_FALSE(Darkened()) << "the lesson darkens the page over three locked lines";
    EXPECT_FALSE(scenario::HandPoint().has_value());
    EXPECT_TRUE(TabLeadsTo(GameStateType::MainGameplay));
    EXPECT_TRUE(TabLeadsTo(GameStateType::DungeonsSelection));
    RunSeconds(1.5f);
    EXPECT_FALSE(Darkened());
    EXPECT_TRUE(TabLeadsTo(GameStateType::MainGameplay));

    // The first line opens with its stage; the lesson starts on the page and leads in.
    Quit();
    Seed(110, lessons);
    Boot();
    TakeAnnouncements();
    ASSERT_TRUE(TabLeadsTo(GameStateType::DungeonsSelection));
    ASSERT_TRUE(PressWhereTheHandPoints()) << "no lesson on the open line";
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::DungeonInfo; }, 60)) << "the card did not open its line";
    EXPECT_EQ(Window<DungeonInfoWindowState>()->StateData()->dungeonType, DungeonType::Resources);
    ASSERT_TRUE(PressWhereTheHandPoints()) << "no lesson on Enter";
    EXPECT_TRUE(RunUntil([] { return Page() == GameStateType::Dungeons; }, 300)) << "Enter did not start the dungeon";
    EXPECT_TRUE(Game().TutorialManager()->IsDungeonCompleted());
    EXPECT_FALSE(Darkened());
}

// With the first line open but no key left, the card's window could only say so: the lesson
// waits rather than lead the player round between a dark page and a window without Enter.
TEST_F(TutorialStepsWait, TheDungeonsLessonWaitsWhileTheLineHasNoKey) {
    TutorialSaveState lessons = EveryLessonLearnt();
    lessons.isDungeonCompleted = false;
    Seed(110, lessons, {},
         OpenLines(0, 2));
    Boot();
    TakeAnnouncements();
    ASSERT_EQ(Game().DungeonManager()->GetRemainingCount(DungeonType::Resources), 0);
    ASSERT_TRUE(TabLeadsTo(GameStateType::DungeonsSelection));
    RunSeconds(1.5f);
    EXPECT_FALSE(Darkened());
    EXPECT_TRUE(TabLeadsTo(GameStateType::MainGameplay));
}

// The talents tab opened with no token left to buy a level with: the buy button only tells why
// not, so the lesson waits; with tokens it points at the button, whose press buys the level.
TEST_F(TutorialStepsWait, TheTalentsLessonWaitsForATokenToBuyWith) {
    TutorialSaveState lessons = EveryLessonLearnt();
    lessons.isTalentsCompleted = false;
    Seed(110, lessons);
    // The first-run tokens are spent.
    Code::Managers::CurrencyState wallet = Code::Managers::CurrencyState::FirstRun();
    wallet.currencies.Set(CurrencyType::TalentToken, 0);
    SeedRecord(Code::Managers::CurrencyManager::SaveKey, engine::WriteJson(wallet));
    Boot();
    TakeAnnouncements();
    ASSERT_EQ(Game().CurrencyManager()->GetCurrencyCount(CurrencyType::TalentToken), 0);
    ASSERT_TRUE(TabLeadsTo(GameStateType::Talents));
    RunSeconds(1.f);
    auto* talents = PageAs<TalentsState>()->Controller.Get();
    ASSERT_NE(talents->buyTalentButton->ClickAction(), GameAction::BuyTalent) << "the tokens held already buy a level";
    EXPECT_FALSE(Darkened()) << "the lesson darkens the page over a buy button that cannot buy";
    EXPECT_TRUE(TabLeadsTo(GameStateType::MainGameplay));

    // Tokens won, for instance in the talents dungeon.
    const int32_t tokens = Game().CurrencyManager()->GetCurrencyCount(CurrencyType::TalentToken);
    Game().CurrencyManager()->AddCurrency(50, CurrencyType::TalentToken);
    ASSERT_TRUE(TabLeadsTo(GameStateType::Talents));
    ASSERT_TRUE(PressWhereTheHandPoints()) << "no lesson with tokens to buy with";
    EXPECT_TRUE(Game().TutorialManager()->IsTalentsCompleted());
    EXPECT_LT(Game().CurrencyManager()->GetCurrencyCount(CurrencyType::TalentToken), tokens + 50) << "the press bought nothing";
    EXPECT_FALSE(Darkened());
    EXPECT_TRUE(TabLeadsTo(GameStateType::MainGameplay));
}

// The hero dungeon's steps, from the heroes line to the Upgrade All button, by pressing where
// the hand points, whose ring stands on each control drawn above it; the line of the last step
// keeps clear of the heroes it raises.
TEST_F(TutorialStepsWait, TheHeroDungeonStepsLeadFromTheHeroesLineToUpgradeAllWhoseLineLeavesTheHeroesInSight) {
    TutorialSaveState lessons = EveryLessonLearnt();
    lessons.isDungeonHeroCompletedFirstStep = lessons.isDungeonHeroCompletedSecondStep = false;
    Seed(206, lessons);
    Boot();
    TakeAnnouncements();
    ASSERT_TRUE(TabLeadsTo(GameStateType::DungeonsSelection));
    ASSERT_TRUE(PressWhereTheHandPoints()) << "no lesson on the heroes line";
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::DungeonInfo; }, 60));
    EXPECT_EQ(Window<DungeonInfoWindowState>()->StateData()->dungeonType, DungeonType::Heroes);
    ASSERT_TRUE(PressWhereTheHandPoints()) << "no lesson on Enter";
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::Dungeons; }, 300));
    EXPECT_TRUE(Game().TutorialManager()->IsDungeonHeroCompletedFirstStep());

    // Leave, and close the line's window that greets the return.
    auto* dungeon = PageAs<DungeonState>()->Controller.Get();
    ASSERT_TRUE(RunUntil([dungeon] { return dungeon->IsLeaveButtonRevealed(); }, 60 * 5));
    Press(dungeon->leaveButton.Get());
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::DungeonsSelection; }, 300));
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::DungeonInfo; }, 60));
    RunSeconds(0.5f);
    Press(Window<DungeonInfoWindowState>()->WindowController->CloseButtons.front().Get());
    ASSERT_EQ(OpenWindow(), WindowStateType::None);

    // The heroes tab, then Upgrade All.
    ASSERT_TRUE(RunUntil([] { return scenario::HandPoint().has_value(); }, 120)) << "no lesson on the heroes tab";
    EXPECT_LT(engine::Vector2::Distance(*scenario::HandPoint(), ScreenPoint(*scenario::TabButton(GameStateType::Hero))), 20.f)
        << "the ring stands away from the heroes tab";
    EXPECT_TRUE(DrawnOver(*Code::UI::TutorialHandController::Instance->HandObject.Get(),
                          scenario::TabButton(GameStateType::Hero)->GetObject()))
        << "the lifted tab hides the ring";
    ASSERT_TRUE(PressWhereTheHandPoints());
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::Hero; }, 300)) << "the pointed tab did not lead on";
    HeroController* page = PageAs<HeroState>()->Controller.Get();
    ASSERT_TRUE(RunUntil([page] { return page->TutorialStep() == 2; }, 120));
    RunFrames(2);
    engine::Label* line = Code::Core::UIHelper::Instance->TutorialText.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_FALSE(line->GetText().empty());
    const engine::Rect text = ScreenRectOf(*line);
    for (const auto& card : page->heroCards) {
        ASSERT_NE(card.Get(), nullptr);
        EXPECT_FALSE(Overlap(text, ScreenRectOf(*card.Get()))) << "the lesson's line covers a hero";
    }
    EXPECT_FALSE(Overlap(text, ScreenRectOf(*page->upgradeAllButton.Get())));
    ASSERT_TRUE(PressWhereTheHandPoints()) << "no lesson on Upgrade All";
    EXPECT_TRUE(Game().TutorialManager()->IsDungeonHeroCompletedSecondStep());
    EXPECT_FALSE(Darkened());
}

// With the heroes line at no key, the hero dungeon's lesson waits; the other lines' windows
// take no Enter lesson meant for the heroes line, and their dungeon starts undarkened.
TEST_F(TutorialStepsWait, TheHeroDungeonLessonIsNotShownOnAnotherLinesWindow) {
    TutorialSaveState lessons = EveryLessonLearnt();
    lessons.isDungeonHeroCompletedFirstStep = lessons.isDungeonHeroCompletedSecondStep = false;
    Seed(206, lessons, {},
         OpenLines(2, 0));
    Boot();
    TakeAnnouncements();
    ASSERT_TRUE(TabLeadsTo(GameStateType::DungeonsSelection));
    RunSeconds(1.f);
    EXPECT_FALSE(Darkened()) << "the lesson points at a line without a key";
    auto* selection = PageAs<DungeonsSelectionState>()->Controller.Get();
    Press(selection->talentDungeonItem->gameActionButton.Get());
    ASSERT_TRUE(RunUntil([] { return OpenWindow() == WindowStateType::DungeonInfo; }, 60));
    RunSeconds(0.5f);
    EXPECT_FALSE(Darkened()) << "the heroes line's lesson darkens the talents line's window";
    Press(Window<DungeonInfoWindowState>()->WindowController->openButton.Get());
    ASSERT_TRUE(RunUntil([] { return Page() == GameStateType::Dungeons; }, 300));
    EXPECT_FALSE(Darkened()) << "the dungeon runs under the darkening";
    EXPECT_FALSE(Game().TutorialManager()->IsDungeonHeroCompletedFirstStep());
}

// The altar's lesson comes with the coins for an upgrade; a summoned card on its way or in its
// window holds it back, and it starts once the card is decided.
TEST_F(TutorialStepsWait, TheAltarLessonWaitsForTheSummonedCardAndNoCardOpensUnderIt) {
    TutorialSaveState lessons = EveryLessonLearnt();
    lessons.isAltarUpgradeCompleted = false;
    Seed(103, lessons);
    Boot();
    TakeAnnouncements();
    RunSeconds(1.5f);
    ASSERT_FALSE(Darkened());
    Game().CurrencyManager()->AddCurrency(20, CurrencyType::Souls);
    RunFrames(2);
    Press(Panel().summonButton.Get());
    ASSERT_TRUE(Panel().IsSummoning());

    // The coins of the upgrade come while the card is in the air.
    const auto* next = Game().AltarManager()->GetNextData();
    ASSERT_NE(next, nullptr);
    Game().CurrencyManager()->AddCurrency(next->upgradePrice, CurrencyType::Coins);
    RunFrames(2);
    EXPECT_FALSE(Darkened()) << "the lesson started with the card in the air";
    ASSERT_TRUE(RunUntil([this] { return ItemWindowOpen(); }, 240)) << "the card's window did not open";
    RunSeconds(1.5f);
    EXPECT_FALSE(Darkened()) << "the lesson darkens the card's window";
    EXPECT_TRUE(ItemWindowOpen());
    DecideCard();

    // Once the card is decided the lesson points at the altar, and its window's Upgrade.
    ASSERT_TRUE(RunUntil([] { return Darkened(); }, 120)) << "the lesson did not come after the card";
    ASSERT_TRUE(PressWhereTheHandPoints());
    ASSERT_EQ(OpenWindow(), WindowStateType::SummonUpgrade);
    ASSERT_TRUE(PressWhereTheHandPoints()) << "no lesson on Upgrade";
    EXPECT_TRUE(Game().TutorialManager()->IsAltarUpgradeCompleted());
    EXPECT_TRUE(Game().AltarManager()->IsUpgrading());
}

// A card left undecided waits on the altar: the lit Summon button opens its window, as the card
// does, and a card's window closed at quit waits again after the restart, reached the same way.
TEST_F(TutorialStepsWait, TheSummonButtonLeadsToACardWaitingOnTheAltar) {
    Seed(103, EveryLessonLearnt());
    Boot();
    TakeAnnouncements();
    Game().CurrencyManager()->AddCurrency(20, CurrencyType::Souls);
    RunFrames(2);
    Press(Panel().summonButton.Get());
    ASSERT_TRUE(RunUntil([this] { return ItemWindowOpen(); }, 240));
    CloseCardWindowUndecided();
    ASSERT_TRUE(RunUntil([] { return Panel().IsItemWaiting(); }, 60));
    EXPECT_TRUE(Panel().IsSummonButtonOn()) << "Summon is grey beside the waiting card";
    const int32_t souls = Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Souls);
    Press(Panel().summonButton.Get());
    EXPECT_TRUE(ItemWindowOpen()) << "Summon did not lead to the waiting card";
    EXPECT_EQ(Game().CurrencyManager()->GetCurrencyCount(CurrencyType::Souls), souls) << "Summon summoned again";

    // The card's own press still works.
    CloseCardWindowUndecided();
    ASSERT_TRUE(RunUntil([] { return Panel().IsItemWaiting(); }, 60));
    Press(Panel().openPanelButton.Get());
    ASSERT_TRUE(ItemWindowOpen());

    // Quit with the window open; after the restart the card waits, and Summon leads to it.
    Restart();
    TakeAnnouncements();
    ASSERT_NE(Game().ItemManager()->GetCachedItem(), nullptr);
    ASSERT_TRUE(RunUntil([] { return Panel().IsItemWaiting(); }, 60));
    EXPECT_TRUE(Panel().IsSummonButtonOn()) << "Summon is grey beside the card left from the last run";
    Press(Panel().summonButton.Get());
    ASSERT_TRUE(ItemWindowOpen()) << "Summon did not lead to the card left from the last run";
    DecideCard();
    EXPECT_EQ(Game().ItemManager()->GetCachedItem(), nullptr);

    // Decided, Summon summons again.
    ASSERT_TRUE(RunUntil([] { return Panel().IsSummonButtonOn(); }, 60));
    Press(Panel().summonButton.Get());
    EXPECT_TRUE(Panel().IsSummoning()) << "Summon still opens the decided card";
}

}  // namespace
