// The bottom tab bar and the unlock announcements on the real game core: the tabs' locks,
// bindings, current tab, arrows and red dots from stage progress and wallets set by the test;
// which content the unlock window announces next, where its button leads, and that an
// announcement taken is never repeated, also by a new session on the same store.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Label.h"
#include "src/core/events/ProgressionEvents.h"
#include "src/data/enums/DungeonType.h"
#include "src/data/enums/HeroType.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/MetaFeatureType.h"
#include "src/screens/PopUpManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/UnlockManager.h"
#include "src/progression/UnlockMetaFeature.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/layout/BottomPanelLayout.h"
#include "src/screens/layout/MainScreenLayout.h"
#include "src/screens/views/BottomPanelUIController.h"
#include "src/screens/views/TabItem.h"
#include "src/screens/windows/UnlockWindowState.h"
#include "src/screens/windows/UnlockWindowStateController.h"
#include "src/widgets/UIHelper.h"
#include "tests/src/widgets/WidgetFixture.h"

namespace {

using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::DungeonType;
using Code::Data::GameplayData::HeroType;
using Code::Managers::MetaFeatureType;
using Code::Managers::UnlockMetaFeature;
using Code::UI::BottomPanelUIController;
using Code::UI::TabItem;
using namespace Code::StateManagement;

// Builds the bar on the fixture's canvas and gives the tests short ways to stage progress, tabs
// and the unlock window. Tests set up progress and taken content first and call Init afterwards,
// because Init gives the tabs their first state.
class TabBarTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        MainScreenLayout::RegisterTemplates();
        // The pages the unlock window leads to; their views are not needed here.
        for (const char* scene : {"DungeonsSelection", "Heroes", "Talents"}) engine::Scenes::Register(scene, [](engine::Scene) {});
        engine::SceneObject* root = engine::CreateObject("UIHelper");
        ui = root->AddComponent<Code::Core::UIHelper>();
        // The canvas and the window parent are set before the layout is built, since Build
        // receives this helper, and the bar is read back from it afterwards.
        ui->PersistantCanvas = canvas_;
        ui->windowParent = &canvas_->GetObject().GetTransform();
        BottomPanelLayout::Build(*ui);
        bar = dynamic_cast<BottomPanelUIController*>(ui->BottomPanelComponent.Get());
        ASSERT_NE(bar, nullptr);
        // The announcements open only when a test asks, never by the queue.
        Game().PopUpManager()->LockUnlocks = true;
    }
    // The campaign as far as a stage, read by the unlock gates at every question.
    void ReachStage(int32_t stage) {
        // Written straight into the save data, with no event raised. A test that moves the stage
        // after Init therefore has to ask the bar to look again, with CheckUnlockingTabs or
        // RefreshNotifications.
        Game().StageManager()->stageSaveData.lastCompletedStageID = stage;
        // The wave id is derived from the stage: stage 206 gives 2065, and stage 0 gives 5.
        Game().StageManager()->stageSaveData.lastCompletedWaveID = stage * 10 + 5;
    }
    // Meant for pages that own a tab; the result is dereferenced without a check.
    TabItem& Tab(GameStateType page) { return *bar->TabStates.at(page).Get(); }
    GameActionButton& Button(GameStateType page) { return *Tab(page).gameActionButton.Get(); }
    static std::string Payload(const GameActionButton& button) {
        const auto* text = std::any_cast<std::string>(&button.ClickData());
        return text ? *text : std::string("<none>");
    }
    // Looks at the object's own flag and not at its parents'. An empty reference counts as hidden.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->IsActiveSelf(); }
    Code::Managers::UnlockManager& Unlocks() { return *Game().UnlockManager(); }
    // The cast is not checked, so the state registered for Unlock has to be an UnlockWindowState.
    UnlockWindowState& Window() { return *dynamic_cast<UnlockWindowState*>(Game().WindowStateManager->GetState(WindowStateType::Unlock)); }

    // Opens the announcement found last, lets its animation play and presses its button.
    void OpenAndTake() {
        // CanOpen has to have found something before this. A failing ASSERT leaves this helper
        // only; the calling test goes on, and its later checks then fail too.
        ASSERT_TRUE(Game().WindowStateManager->ChangeState(WindowStateType::Unlock));
        // Two seconds outlast the opening animation; the checks below need its end state.
        Run(2.f);
        auto* view = Window().WindowController.Get();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsAnimationDone());
        EXPECT_FALSE(view->lockBody->color.a > 0.f) << "the padlock has faded";
        // Hands the button's own action and data to the manager, so the test also covers what the
        // window has bound to the button, not just what the manager does with it.
        Game().WindowStateManager->HandleAction(view->openUnlockedButton->ClickAction(), view->openUnlockedButton->ClickData());
        // Gives the window or page that the press leads to some frames to settle before the caller
        // looks at it.
        Run(0.3f);
    }

    Code::Core::UIHelper* ui = nullptr;
    BottomPanelUIController* bar = nullptr;
};

// Covers both halves of opening a tab: the stage condition and the announcement taken. Meeting the
// first alone must change nothing the player can press.
TEST_F(TabBarTest, LockedTabsTellTheirConditionOnOneLineAndOpenOnlyOnceTheAnnouncementIsTaken) {
    ReachStage(0);
    bar->Init();
    // The gameplay tab leads to its page even at stage 0, unlike the three in the table below.
    EXPECT_EQ(Button(GameStateType::MainGameplay).ClickAction(), GameAction::MainGameplay);
    struct Row {
        GameStateType page;
        const char* feature;
        GameAction action;
        const char* line;
    };
    const Row rows[] = {{GameStateType::DungeonsSelection, "Dungeons", GameAction::DungeonsSelection, "Beat Raider Camp"},
                        {GameStateType::Hero, "Heroes", GameAction::Hero, "Beat Lava Steps"},
                        {GameStateType::Talents, "Talents", GameAction::Talents, "Beat Charred Grove"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.feature);
        TabItem& tab = Tab(row.page);
        EXPECT_FALSE(tab.IsUnlockedTab());
        EXPECT_TRUE(Shown(tab.lockImageObject));
        // The tab shows the condition on two lines and the press sends it on one. Adding 5 skips
        // "Beat ", so "Beat Raider Camp" is expected on the tab as "Beat", a line break and
        // "Raider Camp".
        EXPECT_EQ(tab.lockedText->GetText(), std::string("Beat\n") + (row.line + 5));
        // While locked, the button is bound to the info line instead of its page, and the payload
        // is the text to show there.
        EXPECT_EQ(Button(row.page).ClickAction(), GameAction::FloatingInfoLine);
        EXPECT_EQ(Payload(Button(row.page)), row.line);
    }

    // The stage condition alone opens no tab: the player takes the announcement first.
    ReachStage(206);
    // The bar looks at the gates again here and still keeps the tab locked, because the content
    // has not been taken.
    bar->CheckUnlockingTabs();
    EXPECT_FALSE(Tab(GameStateType::Hero).IsUnlockedTab());
    Unlocks().UnlockContent("Heroes");
    // UnlockContent records the content as taken; this event is what makes the bar rebind the tab.
    Game().EventBus->Raise(Code::Events::OnMetaFeatureUnlocked());
    EXPECT_TRUE(Tab(GameStateType::Hero).IsUnlockedTab());
    EXPECT_FALSE(Shown(Tab(GameStateType::Hero).lockImageObject));
    EXPECT_EQ(Button(GameStateType::Hero).ClickAction(), GameAction::Hero);
    // Taking one content opens its own tab and leaves the others as they were.
    EXPECT_FALSE(Tab(GameStateType::Talents).IsUnlockedTab());
}

TEST_F(TabBarTest, ALockedTabWithoutAStageConditionStillAnswersAPress) {
    // A gate of another kind gives no condition text; the press says "Locked" rather than nothing.
    Unlocks().metaFeatureUnlockConditions.Find("Talents")->unlockType = static_cast<Code::Data::GameplayData::UnlockType>(0);
    // Comes after the change to the row, so that the tab's text and binding are made from the
    // altered gate.
    bar->Init();
    EXPECT_EQ(Button(GameStateType::Talents).ClickAction(), GameAction::FloatingInfoLine);
    EXPECT_EQ(Payload(Button(GameStateType::Talents)), "Locked");
}

TEST_F(TabBarTest, TheCurrentTabWidensWithArrowsToItsNeighboursAndPagesWithoutATabChangeNothing) {
    ReachStage(206);
    // Taken before Init, because a locked tab would not widen and the switches below would show
    // nothing.
    for (const char* key : {"Dungeons", "Heroes", "Talents"}) Unlocks().UnlockContent(key);
    bar->Init();
    // Half a second lets the width transition end. The same wait follows each switch, since the
    // widths are compared exactly.
    Run(0.5f);
    EXPECT_EQ(Tab(GameStateType::MainGameplay).GetLayoutWidth(), Tab(GameStateType::MainGameplay).selectedMinWidth);
    // The bar starts on the gameplay tab, which has neighbours on both sides, so both arrows show.
    EXPECT_TRUE(bar->leftArrow->GetObject().IsActiveSelf());
    EXPECT_TRUE(bar->rightArrow->GetObject().IsActiveSelf());

    bar->SwitchTab(GameStateType::Hero);
    // The heroes tab is made current first so that the next switch has a widened tab to shrink
    // back.
    Run(0.5f);
    bar->SwitchTab(GameStateType::Talents);
    Run(0.5f);
    TabItem& heroes = Tab(GameStateType::Hero);
    TabItem& talents = Tab(GameStateType::Talents);
    EXPECT_EQ(heroes.GetLayoutWidth(), heroes.normalMinWidth);
    EXPECT_FALSE(Shown(heroes.tabTextObject)) << "hidden when its transition ends";
    EXPECT_EQ(talents.GetLayoutWidth(), talents.selectedMinWidth);
    EXPECT_TRUE(Shown(talents.tabTextObject));
    EXPECT_FALSE(bar->rightArrow->GetObject().IsActiveSelf()) << "nothing lies right of the talents";
    EXPECT_TRUE(bar->leftArrow->GetObject().IsActiveSelf());

    // The dungeon battle has no tab.
    bar->SwitchTab(GameStateType::Dungeons);
    // A page without a tab is ignored: the talents tab stays both the current button and the
    // current page, and the next switch starts from there.
    Run(0.5f);
    EXPECT_EQ(bar->CurrentActiveButton.Get(), &talents);
    EXPECT_EQ(bar->currentGameStateType, GameStateType::Talents);

    bar->SwitchTab(GameStateType::DungeonsSelection);
    Run(0.5f);
    EXPECT_FALSE(bar->leftArrow->GetObject().IsActiveSelf()) << "nothing lies left of the dungeons";
    EXPECT_TRUE(bar->rightArrow->GetObject().IsActiveSelf());
    // The widths always fill the bar's row exactly.
    float total = 0.f;
    // One tab is at its selected width and three at their normal width. The sum is exact, so a
    // transition stopped just short of its target would fail here.
    for (GameStateType page : {GameStateType::DungeonsSelection, GameStateType::Hero, GameStateType::MainGameplay, GameStateType::Talents})
        total += Tab(page).GetLayoutWidth();
    EXPECT_EQ(total, 540.f);
}

TEST_F(TabBarTest, ALockedTabNeverWidens) {
    ReachStage(0);
    bar->Init();
    // The switch is asked for directly, past the button that would have refused it, so the bar
    // itself must keep a locked tab narrow.
    bar->SwitchTab(GameStateType::Hero);
    Run(0.5f);
    EXPECT_EQ(Tab(GameStateType::Hero).GetLayoutWidth(), Tab(GameStateType::Hero).normalMinWidth);
}

TEST_F(TabBarTest, RedDotsFollowTheWalletAndGoOutOnTheirOwnPage) {
    ReachStage(206);
    for (const char* key : {"Dungeons", "Heroes", "Talents"}) Unlocks().UnlockContent(key);
    bar->Init();
    auto& wallet = *Game().CurrencyManager();
    // Takes out whatever the wallet holds, so the balance is zero whatever a new game starts with.
    wallet.ChangeCurrency(-wallet.GetCurrencyCount(CurrencyType::TalentToken), CurrencyType::TalentToken);
    EXPECT_FALSE(Tab(GameStateType::Talents).HasNotification());
    // A talent becomes affordable: the dot lights at that wallet change.
    wallet.AddCurrency(1000, CurrencyType::TalentToken);
    // No RefreshNotifications in between: the bar has to react to the wallet by itself.
    EXPECT_TRUE(Tab(GameStateType::Talents).HasNotification());
    bar->SwitchTab(GameStateType::Talents);
    EXPECT_FALSE(Tab(GameStateType::Talents).HasNotification()) << "off at once on its own page";
    bar->SwitchTab(GameStateType::MainGameplay);
    // The tokens are still unspent, so leaving the page lights the dot again. Being on the page
    // hides the dot but does not settle it.
    EXPECT_TRUE(Tab(GameStateType::Talents).HasNotification());

    // A dungeon line open with keys left lights the dungeons dot.
    Game().DungeonManager()->UnlockDungeon(DungeonType::Resources);
    // Set straight in the save data, which tells nobody, hence the refresh by hand on the next
    // line.
    Game().DungeonManager()->dungeonSaveData.resourceRemainingCount = 1;
    bar->RefreshNotifications();
    EXPECT_TRUE(Tab(GameStateType::DungeonsSelection).HasNotification());
    // The line stays unlocked with no keys left, so the count alone decides here.
    Game().DungeonManager()->dungeonSaveData.resourceRemainingCount = 0;
    bar->RefreshNotifications();
    EXPECT_FALSE(Tab(GameStateType::DungeonsSelection).HasNotification());

    // Before the feature's gate no manager is asked and no dot shows.
    ReachStage(101);
    // The wallet still holds its 1000 tokens and the content is still marked as taken. What puts
    // the dots out is the stage, moved back from 206 to 101.
    bar->RefreshNotifications();
    EXPECT_FALSE(Tab(GameStateType::Talents).HasNotification());
    EXPECT_FALSE(Tab(GameStateType::Hero).HasNotification());
}

TEST_F(TabBarTest, TheHeroesTabIsLiftedAboveTheTutorialAndDroppedAgain) {
    bar->Init();
    // Gives the tab a canvas of its own, with its own sorting layer and order, and a raycaster
    // beside it.
    bar->HighlightHeroesTab();
    auto* canvas = Tab(GameStateType::Hero).GetObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingLayerName, "TutorialHand");
    EXPECT_EQ(canvas->sortingOrder, 300);
    EXPECT_NE(Tab(GameStateType::Hero).GetObject().GetComponent<engine::GraphicRaycaster>(), nullptr);
    // Both components are gone when the call returns, without a frame in between, so the canvas
    // pointer above must not be used after it.
    bar->DeHighlightHeroesTab();
    EXPECT_EQ(Tab(GameStateType::Hero).GetObject().GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(Tab(GameStateType::Hero).GetObject().GetComponent<engine::GraphicRaycaster>(), nullptr);
}

// The unlock content's names are matched with the item types, features and windows by name,
// whatever their numbers.
TEST(UnlockMetaFeatureNames, MatchTheItemTypesFeaturesAndWindowsByName) {
    using Code::Data::GameplayData::ItemType;
    // Pairs that must agree by name. The table is written out so that renaming an entry in one
    // enum alone breaks the test.
    const std::pair<UnlockMetaFeature, MetaFeatureType> features[] = {
        {UnlockMetaFeature::AutoSummon, MetaFeatureType::AutoSummon}, {UnlockMetaFeature::IdleRewards, MetaFeatureType::IdleRewards},
        {UnlockMetaFeature::Dungeons, MetaFeatureType::Dungeons},     {UnlockMetaFeature::Heroes, MetaFeatureType::Heroes},
        {UnlockMetaFeature::Talents, MetaFeatureType::Talents}};
    for (const auto& [content, feature] : features) {
        EXPECT_EQ(engine::EnumFromName<MetaFeatureType>(engine::EnumToName(content)), feature) << engine::EnumToName(content);
        // Because the numbers differ, a cast from one enum to the other would silently pick
        // another feature; the conversion has to go through the name.
        EXPECT_NE(static_cast<int>(content), static_cast<int>(feature)) << "the numbers differ";
    }
    int slots = 0;
    for (const auto& entry : engine::EnumNames<UnlockMetaFeature>::entries)
        if (entry.value != UnlockMetaFeature::None && engine::EnumFromName<ItemType>(entry.name)) ++slots;
    EXPECT_EQ(slots, 12) << "every slot but the first";
    EXPECT_EQ(engine::EnumFromName<WindowStateType>("AutoSummon"), WindowStateType::AutoSummon);
    EXPECT_EQ(engine::EnumFromName<WindowStateType>("IdleRewards"), WindowStateType::IdleRewards);
    // A name without a window gives an empty result. That is how content with a window of its own
    // can be told from content without one.
    EXPECT_FALSE(engine::EnumFromName<WindowStateType>("Talents").has_value());
}

TEST_F(TabBarTest, APageFeatureIsAnnouncedWithItsTabsIcon) {
    // Made from the template directly, not through the window manager, so the test also has to
    // destroy it at the end.
    engine::SceneObject* window = engine::Templates::Instantiate("UI/Windows/win_FeatureUnlock", ui->windowParent.Get());
    ASSERT_NE(window, nullptr);
    auto* view = window->GetComponent<UnlockWindowStateController>();
    ASSERT_NE(view, nullptr);
    const std::pair<UnlockMetaFeature, TabItem*> tabs[] = {{UnlockMetaFeature::Dungeons, bar->dungeonTab.Get()},
                                                           {UnlockMetaFeature::Heroes, bar->heroTab.Get()},
                                                           {UnlockMetaFeature::Talents, bar->talentsTab.Get()}};
    for (const auto& [feature, tab] : tabs) {
        // Stops here if the tab or the icon entry is absent; the at() and the dereference below
        // need both.
        ASSERT_TRUE(tab && view->metaIcons.count(feature)) << static_cast<int>(feature);
        EXPECT_EQ(view->metaIcons.at(feature), tab->tabIcon->sprite) << "feature " << static_cast<int>(feature);
    }
    engine::Destroy(window);
}

TEST_F(TabBarTest, TheWindowAnnouncesSlotsInOrderAndSettlesSilentContentOnTheWay) {
    ReachStage(103);
    // CanOpen does the scan: it looks for content that is reached but not yet taken and leaves
    // what it found in PendingUnlockData. Asking does not take it, so a second call finds the
    // same.
    ASSERT_TRUE(Window().CanOpen());
    EXPECT_EQ(Window().PendingUnlockData()->unlockedMetaState, UnlockMetaFeature::MeleeBuff);
    EXPECT_EQ(Window().PendingUnlockData()->contentDescription, "Melee Buff");
    EXPECT_EQ(Window().PendingUnlockData()->contentType, ContentType::Content);
    ASSERT_TRUE(Window().CanOpen()) << "asking again announces the same";
    EXPECT_EQ(Window().PendingUnlockData()->unlockedMetaState, UnlockMetaFeature::MeleeBuff);

    OpenAndTake();
    EXPECT_EQ(Game().WindowStateManager->CurrentState, nullptr) << "a slot's window just closes";
    // The button's action marks the content as taken, which is why the next scan moves on to the
    // gem.
    EXPECT_TRUE(Unlocks().IsContentUnlocked("MeleeBuff"));
    ASSERT_TRUE(Window().CanOpen());
    EXPECT_EQ(Window().PendingUnlockData()->unlockedMetaState, UnlockMetaFeature::MeleeGem) << "next in content order";

    // A slot whose row wants no window is settled by the scan itself, even when it then finds
    // nothing more.
    Unlocks().itemUnlockConditions.Find(Code::Data::GameplayData::ItemType::MeleeGem)->showUnlockWindow = false;
    // Slot rows are found by ItemType and feature rows by their name, so both kinds of table are
    // covered by the four changes.
    Unlocks().itemUnlockConditions.Find(Code::Data::GameplayData::ItemType::RangedUnit)->showUnlockWindow = false;
    Unlocks().itemUnlockConditions.Find(Code::Data::GameplayData::ItemType::RangedBuff)->showUnlockWindow = false;
    Unlocks().metaFeatureUnlockConditions.Find("IdleRewards")->showUnlockWindow = false;
    // With these four silenced, stage 103 has nothing left to show. The scan still marks them as
    // taken on its way, so this question changes the stored state even when its answer is false.
    EXPECT_FALSE(Window().CanOpen());
    for (const char* key : {"MeleeGem", "RangedUnit", "RangedBuff", "IdleRewards"}) EXPECT_TRUE(Unlocks().IsContentUnlocked(key)) << key;
    // The pending data is therefore stale after a false answer; read it only after a true one.
    EXPECT_EQ(Window().PendingUnlockData()->unlockedMetaState, UnlockMetaFeature::MeleeGem) << "a false answer keeps the last";
}

TEST_F(TabBarTest, TheButtonLeadsToTheContent) {
    ReachStage(110);
    // Takes the nine slots that come earlier, so that the first announcement found is the
    // AutoSummon feature.
    for (const char* key : {"MeleeBuff", "MeleeGem", "RangedUnit", "RangedBuff", "RangedGem", "SupportUnit", "SupportBuff",
                            "SupportGem", "Blessing"})
        Unlocks().UnlockContent(key);
    // Scans for the next content, then opens its window and presses the button. The answer of
    // CanOpen is not checked here; the checks after each press show which content was found.
    auto press = [&] {
        Window().CanOpen();
        OpenAndTake();
    };
    // A window feature opens its own window in place of the announcement.
    press();
    // Taken and followed by its own window in the same press: the current window is now
    // AutoSummon, not Unlock.
    EXPECT_TRUE(Unlocks().IsContentUnlocked("AutoSummon"));
    ASSERT_NE(Game().WindowStateManager->CurrentState, nullptr);
    EXPECT_EQ(Game().WindowStateManager->CurrentState->Type, WindowStateType::AutoSummon);
    // The feature's window stays open after the press, so it is closed by hand before the next
    // announcement.
    Game().WindowStateManager->ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));
    press();
    ASSERT_NE(Game().WindowStateManager->CurrentState, nullptr);
    EXPECT_EQ(Game().WindowStateManager->CurrentState->Type, WindowStateType::IdleRewards);
    Game().WindowStateManager->ChangeState(static_cast<Code::StateManagement::BaseWindowState*>(nullptr));

    // The dungeons feature, then the first dungeon line: each leads to the selection page.
    ASSERT_TRUE(Window().CanOpen());
    // The feature itself is still of type Content; the dungeon line announced after it is of type
    // Dungeon and names its line in contentValue.
    EXPECT_EQ(Window().PendingUnlockData()->unlockedMetaState, UnlockMetaFeature::Dungeons);
    EXPECT_EQ(Window().PendingUnlockData()->contentType, ContentType::Content);
    press();
    EXPECT_EQ(Game().GameStateManager->CurrentState->Type, GameStateType::DungeonsSelection);
    // A page feature closes the announcement and puts no window in its place.
    EXPECT_EQ(Game().WindowStateManager->CurrentState, nullptr);
    ASSERT_TRUE(Window().CanOpen());
    EXPECT_EQ(Window().PendingUnlockData()->contentType, ContentType::Dungeon);
    EXPECT_EQ(Window().PendingUnlockData()->contentValue, "Resources");
    EXPECT_EQ(Window().PendingUnlockData()->contentDescription, "Resources Dungeon");
    // The line is unlocked by the press, not by being found.
    EXPECT_FALSE(Game().DungeonManager()->IsDungeonUnlocked(DungeonType::Resources));
    press();
    EXPECT_TRUE(Game().DungeonManager()->IsDungeonUnlocked(DungeonType::Resources));
    EXPECT_FALSE(Window().CanOpen()) << "everything up to this stage is taken";
}

TEST_F(TabBarTest, AHeroWhoseRowWantsAWindowIsAnnouncedAsANewHeroAndUnlockedByTheButton) {
    ReachStage(206);
    // Takes all named content, and the next line unlocks the dungeon lines, so that the unit rows
    // are what the scan has left.
    for (const auto& entry : engine::EnumNames<UnlockMetaFeature>::entries) Unlocks().UnlockContent(entry.name);
    for (DungeonType line : {DungeonType::Resources, DungeonType::Heroes, DungeonType::Talents}) Game().DungeonManager()->UnlockDungeon(line);
    // The unit rows are keyed by UnitType, so the hero is cast by its number. The "Hunter"
    // expected below shows that the row found is the right one.
    Unlocks().unitUnlockConditions.Find(static_cast<Code::Data::GameplayData::UnitType>(HeroType::Hunter))->showUnlockWindow = true;
    ASSERT_TRUE(Window().CanOpen());
    // A copy, so the action sent further down uses what was announced even if the window's pending
    // data changes meanwhile.
    const UnlockDataUI data = *Window().PendingUnlockData();
    EXPECT_EQ(data.unlockedMetaState, UnlockMetaFeature::Heroes);
    EXPECT_EQ(data.contentType, ContentType::Unit);
    EXPECT_EQ(data.contentValue, "Hunter");
    ASSERT_TRUE(Game().WindowStateManager->ChangeState(WindowStateType::Unlock));
    Run(2.f);
    auto* view = Window().WindowController.Get();
    EXPECT_EQ(view->headerText->GetText(), "NEW HERO");
    EXPECT_FALSE(view->passiveAbilityPanelObject->IsActiveSelf()) << "no magic unit";
    // Sends the action with the announced data directly instead of reading it from the button;
    // this alone must unlock the hero.
    Game().WindowStateManager->HandleAction(WindowAction::ShowUnlocked, data);
    EXPECT_TRUE(Game().HeroManager()->IsHeroUnlocked(HeroType::Hunter));
}

// A session on the store after another: what was taken stays taken.
TEST_F(TabBarTest, AnAnnouncementTakenIsNotRepeatedBySessionsAfter) {
    ReachStage(101);
    ASSERT_TRUE(Window().CanOpen());
    OpenAndTake();
    EXPECT_FALSE(Window().CanOpen());
    // What the next session reads: the store as written.
    EXPECT_EQ(engine::Prefs::Current().GetInt("MeleeBuff", 0), 1);
}

}  // namespace
