// The heroes from the main screen to the battle, headless on the shipped data and driven by
// pointer presses: heroes stay shut before their stage, then a hero gets cards, is upgraded
// and put into the deck, fights in the next battle in its slot, dies under a mark, and the deck
// and levels are there again after a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoints.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/abilities/InventorySystem.h"
#include "src/abilities/UnitCooldownTable.h"
#include "src/app/GameSetup.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/battle/units/UnitController.h"
#include "src/core/EventBus.h"
#include "src/core/Main.h"
#include "src/core/TextPrettifier.h"
#include "src/core/events/AbilityEvents.h"
#include "src/data/enums/UnitCategory.h"
#include "src/data/instances/UnitInstance.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnitManager.h"
#include "src/widgets/GameActionButton.h"
#include "src/screens/GameStateManager.h"
#include "src/widgets/WindowActionButton.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/states/HeroState.h"
#include "src/screens/views/CurrencyPanelController.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/windows/HeroInfoWindowState.h"
#include "src/widgets/UIHelper.h"
#include "tests/scenario/PlayerInput.h"
#include "tests/scenario/TabBar.h"
#include "tests/scenario/UnlocksTaken.h"
#include "tests/support/TestEnvironment.h"
#include "src/widgets/HeroSlotController.h"
#include "src/widgets/InfoTextPopup.h"
#include "src/widgets/UnitCardItemUI.h"
#include "src/widgets/items/HeroSlotItemUI.h"

namespace {

using Code::Core::Main;
using Code::Data::GameplayData::CurrencyType;
using Code::Data::GameplayData::UnitCategory;
using Code::Data::GameplayData::UnitType;
using Code::StateManagement::GameAction;
using Code::StateManagement::GameStateType;
using Code::StateManagement::HeroController;
using Code::StateManagement::HeroInfoWindowState;
using Code::StateManagement::HeroState;
using Code::StateManagement::WindowStateType;

// Runs a whole headless game for each test: boots it on a test store, presses its controls, and
// reads back pages, windows, managers and the store. Boot builds an engine and waits for the main
// page, Quit tears it down, and Restart does both with the store reopened in between, so what a
// test finds afterwards came through the store. The static lookups start from the game's global
// instances and mostly give null while something is not there yet, which lets RunUntil poll them.
// Pointers taken from one engine are dead after Quit and have to be fetched again.
class HeroesScenario : public ::testing::Test {
protected:
    // Subscribes before the first Boot, so a floating line said while the game starts is caught
    // too. The subscription sits on a static event, not in the engine, and therefore spans every
    // Restart of the test.
    void SetUp() override {
        // Setting HERO_ECHO to any value, even an empty one, turns the log echo on, since just its
        // presence is tested.
        env_.emplace(testsupport::TestEnvironment::Options{
            .label = "scenario_heroes", .echoLog = getenv("HERO_ECHO") != nullptr, .appVersion = "1.0.0"});
        folder_ = env_->Folder();
        actions_ = Code::StateManagement::GameStateManager::GameAction.Subscribe([this](GameAction action, const Code::StateManagement::Payload& data) {
            if (action != GameAction::FloatingInfoLine) return;
            // The pointer form of any_cast gives null for a payload of another type, so such an
            // action is passed over instead of throwing.
            if (const auto* text = std::any_cast<std::string>(&data)) lines_.push_back(*text);
        });
        Boot();
    }
    // The engine goes first, while the listener and the environment still exist. After that
    // nothing can raise an action into the lambda, which captures this fixture.
    void TearDown() override {
        Quit();
        Code::StateManagement::GameStateManager::GameAction.Unsubscribe(actions_);
        env_.reset();
    }

    // Loaded data is dropped and the random seed set anew, so a second boot in the same process
    // starts like the first. Templates and scenes have to be registered before the first scene is
    // loaded. The wait allows 600 frames for the main page to be entered.
    void Boot() {
        engine::DataAssets::UnloadAll();
        engine::Random::InitState(11);
        engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        Code::App::GameSetup::RegisterTemplates();
        Code::App::GameSetup::RegisterScenes();
        // With SOULMARCH_HERO_SHOTS set to a folder, the run draws its frames and leaves pictures there.
        if (const char* shots = std::getenv("SOULMARCH_HERO_SHOTS")) {
            // Stays empty when the variable is not set, and that is how Shot knows it has nothing
            // to draw.
            shots_ = shots;
            engine::Graphics::Get().Open(engine::RendererOptions{.headless = true});
        }
        engine::Scenes::Load(Code::App::GameSetup::FirstScene());
        ASSERT_TRUE(RunUntil([] { return MainView() != nullptr; }, 600));
    }
    // May be called twice in a row: with no engine it returns at once. Tests rely on this when
    // they quit, seed the store and then call Restart, which quits again.
    void Quit() {
        if (!engine_) return;
        // The pause notice makes the game save its campaign, so it has to come while the engine
        // and its managers are alive.
        engine_->NotifyPauseChanged(true);
        engine_->NotifyQuit();
        engine_.reset();
        // The services are held outside the engine; clearing them keeps the next boot from meeting
        // those of the game just destroyed.
        Code::Systems::BattleFlow::SetServices(nullptr);
    }
    // The store is reopened between two engines, never under a running one. What the next game
    // knows must therefore have been written by the last one or by a seed.
    void Restart() {
        Quit();
        env_->ReopenStore();
        Boot();
    }

    // Gives the current page as the wanted type, or null if the game, its state manager or the
    // page is missing, the page is of another type, or it has not finished entering. Waiting for a
    // non-null result thus also waits out the change of pages.
    template <class State>
    static State* Page() {
        Main* main = Main::Instance.Get();
        if (!main || !main->GameStateManager || !main->GameStateManager->CurrentState) return nullptr;
        auto* page = main->GameStateManager->CurrentState;
        return page->IsEntered() ? dynamic_cast<State*>(page) : nullptr;
    }
    // Null whenever another page is current, so it serves both to wait for the main page and to
    // prove that a refused press did not leave it.
    static Code::StateManagement::GameplayController* MainView() {
        auto* page = Page<Code::StateManagement::GameplayState>();
        return page ? page->Controller.Get() : nullptr;
    }
    static HeroController* HeroView() {
        auto* page = Page<HeroState>();
        return page ? page->Controller.Get() : nullptr;
    }
    // Needs a running game, as the instance is used without a check. The static_cast rests on the
    // Type test before it; a null result means that no window or a different one is open, which is
    // how the tests see that a press closed it.
    static HeroInfoWindowState* HeroWindow() {
        auto* window = Main::Instance->WindowStateManager->CurrentState;
        return window && window->Type == WindowStateType::HeroInfo ? static_cast<HeroInfoWindowState*>(window) : nullptr;
    }
    bool RunUntil(const std::function<bool()>& pred, int frames) { return scenario::RunUntil(*engine_, pred, frames); }
    void RunFrames(int frames) { scenario::RunFrames(*engine_, frames); }
    void Press(engine::Component& control) { scenario::Press(*engine_, control); }
    // The request alone draws nothing, so one more frame is run to take the picture. With pictures
    // on, a test therefore runs one frame more per shot than without.
    void Shot(const std::string& name) {
        if (shots_.empty()) return;
        engine::Graphics::Get().RequestScreenshot(std::filesystem::path(shots_) / (name + ".png"));
        engine_->RunFrame();
    }
    // The heroes tab and the battle tab of the bottom bar.
    engine::Component& HeroesButton() {
        auto* button = scenario::TabButton(Code::StateManagement::GameStateType::Hero);
        // A fatal ASSERT_NE returns without a value and would not compile in a function that
        // returns a reference, hence EXPECT_NE.
        EXPECT_NE(button, nullptr);
        return *button;
    }
    engine::Component& BattleTab() {
        auto* button = scenario::TabButton(Code::StateManagement::GameStateType::MainGameplay);
        EXPECT_NE(button, nullptr);
        return *button;
    }
    static Code::Managers::HeroManager& Heroes() { return *Main::Instance->HeroManager(); }
    // A hero's cards are a currency whose number equals the hero's UnitType number, so casting
    // through int32_t picks the wallet entry. GiveCards uses the same mapping.
    static int32_t Cards(UnitType hero) {
        return Main::Instance->CurrencyManager()->GetCurrencyCount(static_cast<CurrencyType>(static_cast<int32_t>(hero)));
    }
    static void GiveCards(UnitType hero, int32_t count) {
        Main::Instance->CurrencyManager()->AddCurrency(count, static_cast<CurrencyType>(static_cast<int32_t>(hero)));
    }
    // A hero without a record gives -1, so a missing record shows up as a failed comparison with a
    // real level.
    static int32_t Level(UnitType hero) { const auto* data = Heroes().heroSaveData.metaData.Find(hero);
        return data ? data->Level : -1; }
    // A deck hero fighting on the field.
    static Code::Gameplay::Units::UnitController* FieldedHero(UnitType hero) {
        // Each missing link gives null, so this can be polled from the moment the main page is
        // entered, before the army stands on the field.
        auto* battle = Code::Systems::MainGameplaySystem::Instance.Get();
        auto* inventory = battle ? Code::Systems::InventorySystem::Of(*battle) : nullptr;
        if (!inventory) return nullptr;
        const auto* list = inventory->GetSpawnedUnits().Find(UnitCategory::Hero);
        if (!list) return nullptr;
        // The list may hold references whose unit is gone or dead; those are passed over, and the
        // first living unit of the wanted type is returned.
        for (const auto& ref : *list)
            if (auto* unit = ref.Get(); unit && unit->UnitData && unit->UnitData->type == hero && unit->IsAlive()) return unit;
        return nullptr;
    }
    // The main page must be the current one, since MainView is used without a check. Wait for it
    // before calling this.
    static Code::UI::Items::HeroSlotItemUI* FirstHeroSlot() {
        auto* slots = MainView()->heroSlotController.Get();
        return slots ? slots->firstSlotItemUI.Get() : nullptr;
    }
    // The campaign as far as a stage, every first-run lesson learnt but the heroes', every unlock
    // announcement of a stage past the first taken.
    static void SeedProgress(int32_t stage, int32_t wave) {
        // Call this with the engine gone, between Quit and Restart. SeedProgress(206, 2065) stores
        // {"lastCompletedStageID":206,"lastCompletedWaveID":2065}; both records are written whole,
        // so fields left out here are not carried over from an earlier one.
        engine::Prefs& store = engine::Prefs::Current();
        store.SetString("StageSaveData", "{\"lastCompletedStageID\":" + std::to_string(stage) + ",\"lastCompletedWaveID\":" +
                                             std::to_string(wave) + "}");
        store.SetString("TutorialSaveState",
                        "{\"isSummonCompleted\":true,\"isEquipCompleted\":true,\"isSellCompleted\":true,"
                        "\"isAltarUpgradeCompleted\":true,\"isMeleeBuffSummon\":true,\"isDungeonCompleted\":true,"
                        "\"isHeroCompleted\":false,\"isTalentsCompleted\":true,\"isDungeonHeroCompletedFirstStep\":false,"
                        "\"isDungeonHeroCompletedSecondStep\":false}");
        if (stage > 0) scenario::TakeEveryUnlock(store);
        // The Restart that follows reopens the store, so the records must have been written out by
        // then.
        store.Flush();
    }

    // Optional, so that SetUp decides when the environment begins and TearDown can end it after
    // the engine.
    std::optional<testsupport::TestEnvironment> env_;
    // The folder of the test's store.
    std::filesystem::path folder_;
    // Null between Quit and the next Boot; the frame and press helpers need it set.
    std::unique_ptr<engine::Engine> engine_;
    // Floating lines in the order they were said, over the whole test. They are not cleared by a
    // restart, so a count includes what earlier boots said.
    std::vector<std::string> lines_;
    std::string shots_;
    uint64_t actions_ = 0;
};

// One long run whose parts build on each other, so the card counts carry through. The Hunter
// starts with 30, pays 5 and 10 and holds 15, gets 5 more and pays 20, ending at 0. The Knight
// starts with 4, gets 1 and pays 5. Changing one gift or price shifts the later checks.
TEST_F(HeroesScenario, AHeroIsUpgradedEquippedFieldedMarkedOnDeathAndKeptOverARestart) {
    // Before their stage the heroes stay shut; the heroes tab tells the condition.
    Quit();
    env_->ReopenStore();
    // SetUp has already booted a game, and quitting it saves its campaign. The seed is written
    // after that Quit, or the save would lie over it.
    SeedProgress(0, 0);
    Restart();
    RunFrames(30);
    Press(HeroesButton());
    RunFrames(5);
    // The press was refused, so the main page is still the entered one.
    EXPECT_NE(MainView(), nullptr);
    // Counted from SetUp on: the one line is the answer to this press, and neither boot said
    // anything.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("Beat"), std::string::npos) << lines_[0];
    EXPECT_EQ(lines_[0].find('\n'), std::string::npos) << "one line";

    // The campaign reaches the stage that opens heroes and the first deck slot; the Hunter and
    // the Knight are unlocked, and the Hunter gets cards.
    Quit();
    env_->ReopenStore();
    SeedProgress(206, 2065);
    Restart();
    GiveCards(UnitType::Hunter, 30);
    GiveCards(UnitType::Knight, 4);

    Press(HeroesButton());
    ASSERT_TRUE(RunUntil([] { return HeroView() != nullptr; }, 300));
    HeroController* page = HeroView();
    RunFrames(2);
    const auto& record = page->StateData();
    // Locked heroes are in the list too. The size is asserted, not just expected, because the
    // entries are indexed right after.
    ASSERT_EQ(record.unitCards.size(), 14u);
    EXPECT_EQ(record.unitCards[0].heroType, UnitType::Hunter) << "cards go by unlock stage";
    EXPECT_EQ(record.unitCards[1].heroType, UnitType::Knight);
    EXPECT_TRUE(record.unitCards[0].isUnlocked);
    EXPECT_FALSE(record.unitCards[2].isUnlocked);
    ASSERT_EQ(record.deckCards.size(), 4u);
    // At this progress the first of the four slots is open and the second is still shut with a
    // text of its own. This is why equip-best later has a single place to fill.
    EXPECT_TRUE(record.deckCards[0].isUnlocked && record.deckCards[0].isEmpty);
    EXPECT_FALSE(record.deckCards[1].isUnlocked);
    EXPECT_FALSE(record.deckCards[1].lockedText.empty());
    // The Hunter brings this about: its 30 cards cover the first price of 5, while the Knight's 4
    // do not.
    EXPECT_TRUE(record.hasUpgrade);

    // The hero tutorial points at the first card a second later; the card opens the window.
    RunFrames(70);
    // Seventy frames at sixty a second are about 1.17 seconds, just past the delay of one second.
    EXPECT_EQ(page->TutorialStep(), 1);
    Shot("hero_page_tutorial");
    // These are the drawn cards, while unitCards is the data behind them. Both follow the same
    // order, so index 0 is the Hunter in either.
    ASSERT_EQ(page->heroCards.size(), 14u);
    Press(*page->heroCards[0]->unitInfoButton.Get());
    ASSERT_NE(HeroWindow(), nullptr);
    EXPECT_EQ(page->TutorialStep(), 0);
    auto* window = HeroWindow()->WindowController.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->unitName_Text->GetText(), "Hunter");
    EXPECT_EQ(window->tier_Text->GetText(), "Tier 1");
    EXPECT_EQ(window->cooldownText->GetText(), "9 seconds");
    EXPECT_EQ(window->upgradeButtonText->GetText(), "Upgrade");
    EXPECT_EQ(window->equipButtonText->GetText(), "Equip");
    EXPECT_EQ(window->priceText->GetText(), "5");
    // Just the colour tag and the plus sign are matched, so the check does not depend on the
    // number after them.
    EXPECT_NE(window->damageText->GetText().find("<color=#B5E525>+"), std::string::npos);

    // Equip puts the hero into the deck, ends the hero tutorial and closes the window.
    // While the hero tutorial is pending the window spotlights Equip.
    RunFrames(10);
    EXPECT_TRUE(window->IsTutorialShown());
    Press(*window->equipButton.Get());
    EXPECT_EQ(HeroWindow(), nullptr);
    EXPECT_TRUE(Main::Instance->TutorialManager()->IsHeroCompleted());
    ASSERT_EQ(Heroes().heroSaveData.deckUnits.size(), 1u);
    EXPECT_EQ(Heroes().heroSaveData.deckUnits[0], UnitType::Hunter);
    EXPECT_EQ(page->StateData().deckCards[0].heroType, UnitType::Hunter);
    EXPECT_FALSE(page->StateData().deckCards[0].isEmpty);
    // The page's power figure is that of the regular units plus that of the deck hero. The hero's
    // share comes from the unit data of its tier and the modifier of its current upgrade row, so
    // it has to be worked out here, before the upgrades below change the row.
    const auto* hunterRow = Heroes().GetCurrentUpgradeData(UnitType::Hunter);
    const float regular = Code::Systems::MainGameplaySystem::Instance->currentRegularUnitsCombatPower;
    const float hunterPower = Main::Instance->UnitManager()->GetUnitData(UnitType::Hunter, hunterRow->Tier)->GetCombatPower(hunterRow->statModifier);
    EXPECT_EQ(page->StateData().combatText, Code::Core::TextPrettifier::Prettify(regular + hunterPower));

    // The hero's card opens its window again, now without the tutorial.
    RunFrames(70);
    Press(*page->heroCards[0]->unitInfoButton.Get());
    ASSERT_NE(HeroWindow(), nullptr);
    window = HeroWindow()->WindowController.Get();
    RunFrames(10);
    // Equipping completed the lesson, so from now on the window opens without its spotlight.
    EXPECT_FALSE(window->IsTutorialShown());
    EXPECT_EQ(window->equipButtonText->GetText(), "Equip") << "a list card offers Equip even for a deck hero";

    // Upgrades spend the hero's own cards once per level; the third is too dear and is refused.
    Press(*window->upgradeButton.Get());
    EXPECT_EQ(Level(UnitType::Hunter), 2);
    // 30 cards less the price of 5. The next level costs 10 and leaves 15.
    EXPECT_EQ(Cards(UnitType::Hunter), 25);
    Press(*window->upgradeButton.Get());
    EXPECT_EQ(Level(UnitType::Hunter), 3);
    EXPECT_EQ(Cards(UnitType::Hunter), 15);
    EXPECT_EQ(window->upgradeButtonText->GetText(), "Evolve") << "the next row starts tier 2";
    // The evolve costs 20 and the Hunter holds 15, so the press must change neither level nor
    // cards.
    Press(*window->upgradeButton.Get());
    EXPECT_EQ(Level(UnitType::Hunter), 3);
    EXPECT_EQ(Cards(UnitType::Hunter), 15);
    EXPECT_NE(HeroWindow(), nullptr) << "upgrading keeps the window open";
    Shot("hero_window_evolve");
    EXPECT_EQ(page->StateData().unitCards[0].heroLevel, 3) << "the page follows each upgrade";
    // No pause or quit has happened since the upgrade, so finding the level in the store shows
    // that upgrading saves by itself.
    EXPECT_NE(engine::Prefs::Current().GetString("MetaSaveData").find("\"Level\":3"), std::string::npos);

    Press(*window->CloseButtons[0].Get());
    EXPECT_EQ(HeroWindow(), nullptr);

    // From its deck slot the same hero offers Unequip; closing changes nothing.
    RunFrames(70);
    Press(*page->deckCards[0]->unitInfoButton.Get());
    ASSERT_NE(HeroWindow(), nullptr);
    window = HeroWindow()->WindowController.Get();
    // The button's word depends on where the window was opened from, not on whether the hero is in
    // the deck: the list card of this same hero said Equip.
    EXPECT_EQ(window->equipButtonText->GetText(), "Unequip");
    Press(*window->CloseButtons[0].Get());
    EXPECT_EQ(HeroWindow(), nullptr);
    EXPECT_EQ(Heroes().heroSaveData.deckUnits.size(), 1u);
    // Unequip empties the slot and closes; Equip from the hero's card puts it back.
    RunFrames(70);
    Press(*page->deckCards[0]->unitInfoButton.Get());
    ASSERT_NE(HeroWindow(), nullptr);
    Press(*HeroWindow()->WindowController->equipButton.Get());
    EXPECT_EQ(HeroWindow(), nullptr);
    EXPECT_TRUE(Heroes().heroSaveData.deckUnits.empty());
    EXPECT_TRUE(page->StateData().deckCards[0].isEmpty);
    // The emptied deck is written at once as an empty list, again without a pause or quit.
    EXPECT_NE(engine::Prefs::Current().GetString("MetaSaveData").find("\"deckUnits\":[]"), std::string::npos);
    RunFrames(70);
    Press(*page->heroCards[0]->unitInfoButton.Get());
    ASSERT_NE(HeroWindow(), nullptr);
    Press(*HeroWindow()->WindowController->equipButton.Get());
    ASSERT_EQ(Heroes().heroSaveData.deckUnits.size(), 1u);
    EXPECT_EQ(Heroes().heroSaveData.deckUnits[0], UnitType::Hunter);

    // Upgrade-all raises every affordable hero one level: the Knight's 4 cards do not reach 5.
    Press(*page->upgradeAllButton.Get());
    // The Hunter stays as well: it has 15 cards and needs 20.
    EXPECT_EQ(Level(UnitType::Hunter), 3);
    EXPECT_EQ(Level(UnitType::Knight), 1);
    // The gifts bring both heroes to exactly their price, 4 + 1 = 5 and 15 + 5 = 20, so the checks
    // below also prove that an exact amount is enough and leaves 0.
    GiveCards(UnitType::Knight, 1);
    GiveCards(UnitType::Hunter, 5);
    // The page is left and entered again after the gifts, and its controller is fetched anew, so
    // the buttons are pressed on a page that was entered with the new counts.
    Press(BattleTab());
    ASSERT_TRUE(RunUntil([] { return MainView() != nullptr; }, 300));
    Press(HeroesButton());
    ASSERT_TRUE(RunUntil([] { return HeroView() != nullptr; }, 300));
    page = HeroView();
    RunFrames(2);
    Press(*page->upgradeAllButton.Get());
    EXPECT_EQ(Level(UnitType::Hunter), 4) << "the evolve to tier 2 costs 20";
    EXPECT_EQ(Level(UnitType::Knight), 2);
    EXPECT_EQ(Cards(UnitType::Hunter), 0);
    EXPECT_EQ(Cards(UnitType::Knight), 0);
    Press(*page->upgradeAllButton.Get());
    EXPECT_EQ(Level(UnitType::Hunter), 4) << "nothing more is affordable";
    EXPECT_EQ(lines_.back(), "You don't have upgrade.");

    // Equip-best keeps the stronger hero in the single slot.
    Shot("hero_page_upgraded");
    Press(*page->equipBestButton.Get());
    ASSERT_EQ(Heroes().heroSaveData.deckUnits.size(), 1u);
    // The expected winner is worked out from the shipped data at the present levels, Hunter 4 and
    // Knight 2, so the check still holds when the balance changes. On a tie it expects the Hunter.
    auto power = [](UnitType hero) {
        const auto* row = Heroes().GetCurrentUpgradeData(hero);
        return Main::Instance->UnitManager()->GetUnitData(hero, row->Tier)->GetCombatPower(row->statModifier);
    };
    EXPECT_EQ(Heroes().heroSaveData.deckUnits[0], power(UnitType::Hunter) >= power(UnitType::Knight) ? UnitType::Hunter : UnitType::Knight);
    // Whichever hero won above, the battle checks below name the Hunter, so it is put into the
    // slot directly through the manager.
    Heroes().EquipHero(UnitType::Hunter);

    // Back on the main screen the next battle fields the hero in its slot.
    Press(BattleTab());
    ASSERT_TRUE(RunUntil([] { return MainView() != nullptr; }, 300));
    Code::UI::Items::HeroSlotItemUI* slot = FirstHeroSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->SlotData().slotType, Code::UI::Items::HeroSlotType::Hero);
    EXPECT_EQ(slot->heroLevelText->GetText(), "lv.4");
    // Entering the page does not field the hero in the same frame, so up to 600 frames, ten
    // seconds, are allowed.
    ASSERT_TRUE(RunUntil([] { return FieldedHero(UnitType::Hunter) != nullptr; }, 600)) << "the deck hero is fielded";
    Code::Gameplay::Units::UnitController* hunter = FieldedHero(UnitType::Hunter);

    // Its ability cooldown fills the slot as the passive abilities publish it.
    auto table = std::make_shared<Code::Systems::UnitCooldownTable>();
    // The first value is the seconds left, the second the filled share of the timer picture. 6.2
    // must show as "7s", so the seconds are rounded up, and 0.7 goes to the picture unchanged.
    table->GetOrAdd(*hunter) = {6.2f, 0.7f};
    // The table is raised on the bus by hand and checked before another frame runs, so the
    // battle's own updates cannot replace its values first.
    Main::Instance->EventBus->Raise(Code::Events::OnAbilitiesUpdated(table));
    EXPECT_EQ(slot->heroCooldownText->GetText(), "7s");
    EXPECT_FLOAT_EQ(slot->heroTimerImage->GetFillAmount(), 0.7f);
    EXPECT_TRUE(slot->heroTimerObject->IsActiveSelf());
    Shot("battle_cooldown");

    // It dies and its slot is marked.
    hunter->TakeDamage(1.0e9f, false, false, {}, {});
    ASSERT_TRUE(RunUntil([&] { return slot->IsMarkedDead(); }, 120));
    // The running cooldown is taken down together with the death, so the slot does not show the
    // mark and a timer at once.
    EXPECT_FALSE(slot->heroTimerObject->IsActiveSelf());
    RunFrames(30);
    Shot("battle_death_mark");

    // After a restart the deck and the levels are as they were.
    Restart();
    EXPECT_EQ(Level(UnitType::Hunter), 4);
    EXPECT_EQ(Level(UnitType::Knight), 2);
    ASSERT_EQ(Heroes().heroSaveData.deckUnits.size(), 1u);
    EXPECT_EQ(Heroes().heroSaveData.deckUnits[0], UnitType::Hunter);
    RunFrames(5);
    ASSERT_NE(FirstHeroSlot(), nullptr);
    EXPECT_EQ(FirstHeroSlot()->SlotData().heroType, UnitType::Hunter);
    // The death mark belongs to the battle that ended and is not carried into the new game.
    EXPECT_FALSE(FirstHeroSlot()->IsMarkedDead());
}

}  // namespace

namespace {

// The left and right edges of an element on the screen.
std::pair<float, float> ScreenSpan(engine::Component& element) {
    // Corners 0 and 2 lie opposite each other, so their x values bound the element. Taking the
    // smaller as left keeps the order right for a mirrored element too.
    engine::Vector3 corners[4];
    engine::RectOf(element.GetObject()).GetWorldCorners(corners);
    engine::Canvas* canvas = engine::Canvas::Owning(element.GetObject());
    // The element may sit in a nested canvas, so the camera is asked of the root one. Without a
    // canvas the camera stays null.
    engine::Camera* camera = canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr;
    const float left = engine::CanvasPoints::WorldToScreenPoint(camera, corners[0]).x;
    const float right = engine::CanvasPoints::WorldToScreenPoint(camera, corners[2]).x;
    return {std::min(left, right), std::max(left, right)};
}

// The caption label named so under the same parent as a figure.
engine::Label* CaptionBeside(engine::Component& figure, const std::string& name) {
    // Looks among the children of the figure's parent. A missing parent, child or label gives
    // null, which the callers assert against before measuring.
    engine::Transform* parent = figure.GetTransform().GetParent();
    engine::Transform* caption = parent ? parent->Find(name) : nullptr;
    return caption ? caption->GetObject().GetComponent<engine::Label>() : nullptr;
}

}  // namespace

// Measures on the screen rather than by layout values: the left edge of a figure less the right
// edge of its caption must be at least 6 pixels. A caption ending at x 100 needs its figure to
// start at 106 or later, and an overlap gives a negative gap.
TEST_F(HeroesScenario, CaptionsKeepClearOfTheirFiguresAndTheTopBarCountsTalentTokens) {
    Quit();
    env_->ReopenStore();
    SeedProgress(206, 2065);
    Restart();
    Main::Instance->CurrencyManager()->AddCurrency(7, CurrencyType::TalentToken);
    RunFrames(30);

    // The talents are open: the top bar counts the tokens, and their burst flies token icons to it.
    auto* panel = Code::Core::UIHelper::Instance->currencyPanel.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->talentTokensCurrencyObject.Get(), nullptr);
    EXPECT_TRUE(panel->talentTokensCurrencyObject->IsActiveInHierarchy());
    // Compared with the wallet's own count and not with 7, so tokens the game already held do not
    // upset the check.
    EXPECT_EQ(panel->talentTokensCurrencyText->GetText(),
              std::to_string(Main::Instance->CurrencyManager()->GetCurrencyCount(CurrencyType::TalentToken)));
    ASSERT_NE(panel->diamondUIIcon.Get(), panel->coinUIIcon.Get()) << "the token burst lands on the coin counter";
    auto* target = panel->diamondUIIcon->GetObject().GetComponent<engine::Image>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->sprite, "Icon_Reward_TalentToken");
    EXPECT_NE(panel->diamondTemplateUI, panel->coinTemplateUI) << "the token burst flies coins";

    Press(HeroesButton());
    ASSERT_TRUE(RunUntil([] { return HeroView() != nullptr; }, 300));
    RunFrames(70);
    HeroController* page = HeroView();
    engine::Label* powerCaption = CaptionBeside(*page->combatPower.Get(), "PowerCaption");
    ASSERT_NE(powerCaption, nullptr);
    EXPECT_GE(ScreenSpan(*page->combatPower.Get()).first - ScreenSpan(*powerCaption).second, 6.f)
        << "\"Combat Power\" runs into its figure";

    // The heroes' lesson is still pending in this store and points at the first card, so that is
    // the card that can be pressed here.
    Press(*page->heroCards[0]->unitInfoButton.Get());
    ASSERT_NE(HeroWindow(), nullptr);
    auto* window = HeroWindow()->WindowController.Get();
    for (engine::Label* figure : {window->damageText.Get(), window->hpText.Get(), window->cooldownText.Get()}) {
        // In this window a caption's object carries the name of its figure with "Caption" added,
        // so a renamed figure needs its caption renamed as well.
        engine::Label* caption = CaptionBeside(*figure, figure->GetObject().GetName() + "Caption");
        ASSERT_NE(caption, nullptr) << figure->GetObject().GetName();
        EXPECT_GE(ScreenSpan(*figure).first - ScreenSpan(*caption).second, 6.f)
            << caption->GetText() << " runs into " << figure->GetText();
    }
}

namespace {

// Brings elements of different canvases into the same screen space, so that the popup and the
// page's buttons can be compared.
engine::Rect ScreenRect(engine::Component& element) {
    engine::Canvas* canvas = engine::Canvas::Owning(element.GetObject());
    return engine::CanvasPoints::ScreenRectOf(engine::RectOf(element.GetObject()),
                                              canvas ? canvas->GetRootCanvas()->EventCamera() : nullptr);
}

// Two rectangles overlap when they do so on both axes. The comparisons are strict, so touching
// edges do not count: one from x 0 to 10 and one starting at 10 are apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Presses both buttons in turn and, while the popup is up, compares its rectangle with those of
// the two buttons and the power figure. No cards are handed out in this test, so the buttons have
// reason to refuse.
TEST_F(HeroesScenario, TheFloatingLineOfAPressOnTheHeroesPageLeavesItsButtonsInSight) {
    Quit();
    env_->ReopenStore();
    // Stores the heroes' lesson as pending. The tutorial record written next replaces that one
    // whole, so it has to come after this call.
    SeedProgress(206, 2065);
    // The heroes' lesson learnt too, so that the page takes presses anywhere.
    engine::Prefs::Current().SetString("TutorialSaveState",
        "{\"isSummonCompleted\":true,\"isEquipCompleted\":true,\"isSellCompleted\":true,"
        "\"isAltarUpgradeCompleted\":true,\"isMeleeBuffSummon\":true,\"isDungeonCompleted\":true,"
        "\"isHeroCompleted\":true,\"isTalentsCompleted\":true,\"isDungeonHeroCompletedFirstStep\":true,"
        "\"isDungeonHeroCompletedSecondStep\":true}");
    engine::Prefs::Current().Flush();
    Restart();
    RunFrames(30);
    auto* popup = Code::UI::InfoTextPopup::Instance.Get();
    ASSERT_NE(popup, nullptr);

    Press(HeroesButton());
    ASSERT_TRUE(RunUntil([] { return HeroView() != nullptr; }, 300));
    RunFrames(70);
    HeroController* page = HeroView();
    ASSERT_NE(page->equipBestButton.Get(), nullptr);
    ASSERT_NE(page->upgradeAllButton.Get(), nullptr);
    int said = 0;
    // Each button's refusal says why on the floating line; the line must not hide the buttons
    // or the combat power they change while it is up.
    for (engine::Component* button : {static_cast<engine::Component*>(page->equipBestButton.Get()),
                                      static_cast<engine::Component*>(page->upgradeAllButton.Get())}) {
        RunFrames(200);  // the last line has gone
        // Makes sure that a popup seen after the press comes from this press and is not left over
        // from the one before.
        ASSERT_FALSE(popup->IsActive());
        Press(*button);
        // Long enough for the line to come up and short enough that it is still there when it is
        // measured.
        RunFrames(20);
        if (!popup->IsActive()) continue;  // the press did something and had nothing to say
        ++said;
        const engine::Rect line = ScreenRect(*popup);
        for (engine::Component* control : {static_cast<engine::Component*>(page->equipBestButton.Get()),
                                           static_cast<engine::Component*>(page->upgradeAllButton.Get()),
                                           static_cast<engine::Component*>(page->combatPower.Get())})
            EXPECT_FALSE(Overlap(line, ScreenRect(*control)))
                << "\"" << popup->infoText->GetText() << "\" after " << button->GetObject().GetName() << " covers "
                << control->GetObject().GetName();
    }
    // If neither press had raised a line, the loop would have compared nothing and passed; this
    // check keeps that from counting as success.
    EXPECT_GT(said, 0) << "neither button said why it did nothing";
}

}  // namespace
