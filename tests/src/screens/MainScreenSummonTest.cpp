/*
 * Plays summoning on the real game core in a headless engine, by sending the same game actions
 * that the buttons send. A summon takes two actions: SummoningSequence puts the panel into its
 * summoning state, and Summon then tries to pay and roll. The tests cover the two ways a summon
 * can come to nothing, too few souls or no card to roll, and check that the wallet stays as it was
 * and the button comes back. Each test sets or reads the soul balance first, because that decides
 * which refusal it meets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"
#include "src/app/GameMain.h"
#include "src/core/Main.h"
#include "src/core/RoutineRunner.h"
#include "src/progression/AltarManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/ItemManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/views/GameplayController.h"
#include "src/screens/views/InventoryController.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Code::Core::Main;
using Code::Data::GameplayData::CurrencyType;
using Code::StateManagement::GameAction;
using Code::StateManagement::GameplayController;
using Code::StateManagement::GameplayState;
using Code::StateManagement::GameStateType;
using Code::UI::Panels::InventoryController;

// The real entry component on the shipped data and a fresh store, entering a main page whose
// scene holds only its view and the summoning panel (no battle runs, so no card can be rolled).
class MainScreenSummonTest : public ::testing::Test {
protected:
    // The scene builder must be registered before GameMain starts, since the page's load runs it.
    // The panel is added before the view so that the view's reference can be filled in while the
    // scene is built.
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.label = "mainscreen", .seed = 12, .appVersion = "1.0.0"});
        eng = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
        engine::Scenes::Register("Gameplay", [](engine::Scene) {
            engine::SceneObject* object = engine::CreateObject("GameplayView");
            auto* panel = object->AddComponent<InventoryController>();
            auto* view = object->AddComponent<GameplayController>();
            view->inventoryController = engine::Ref<InventoryController>(panel);
        });
        engine::SceneObject* object = engine::CreateObject("Main");
        auto* runner = object->AddComponent<Code::Core::RoutineRunner>();
        main = object->AddComponent<Code::App::GameMain>();
        main->RoutineRunner = engine::Ref<Code::Core::RoutineRunner>(runner);
        // Start-up and the page load are spread over frames, so the state is fetched only after
        // ten of them. The first test asserts that the page was really entered by then.
        for (int i = 0; i < 10; ++i) eng->RunFrame();
        state = static_cast<GameplayState*>(main->GameStateManager->GetState(GameStateType::MainGameplay));
    }
    // The engine goes before the environment it runs on. The raw pointers main and state must not
    // be used after this.
    void TearDown() override {
        eng.reset();
        env_.reset();
    }

    InventoryController& Panel() { return *state->Controller->inventoryController; }
    void Send(GameAction action) { main->GameStateManager->HandleGameAction(action, {}); }
    int32_t Souls() const { return main->CurrencyManager()->GetCurrencyCount(CurrencyType::Souls); }

    std::optional<testsupport::TestEnvironment> env_;
    std::unique_ptr<engine::Engine> eng;
    Main* main = nullptr;
    GameplayState* state = nullptr;
};

TEST_F(MainScreenSummonTest, RefusedSpendRollsNothingAndGivesTheButtonBack) {
    ASSERT_TRUE(state->IsEntered());
    ASSERT_TRUE(state->Controller);
    // Extra summoning is chosen at the press with fewer souls than it costs.
    main->CurrencyManager()->ChangeCurrency(2 - Souls(), CurrencyType::Souls);
    Send(GameAction::ExtraSummon);
    Send(GameAction::SummoningSequence);
    EXPECT_TRUE(Panel().IsSummoning());
    // Switching extra summoning off during the animation changes neither price nor odds.
    Send(GameAction::ExtraSummon);
    Send(GameAction::Summon);

    // The balance is still 2, nothing was cached and both item records are empty, so the refusal
    // came before the roll.
    EXPECT_EQ(Souls(), 2);
    EXPECT_EQ(main->ItemManager()->GetCachedItem(), nullptr);
    EXPECT_FALSE(state->CurrentItemInfoStateData());
    EXPECT_FALSE(state->CurrentItemInfoCompareStateData());
    EXPECT_FALSE(Panel().IsSummoning());
    EXPECT_TRUE(Panel().IsSummonButtonOn());
    EXPECT_EQ(main->WindowStateManager->CurrentState, nullptr);
}

TEST_F(MainScreenSummonTest, RefusedSummonStopsAutoSummon) {
    // ChangeCurrency takes a difference, not a total. Subtracting the balance lands on exactly 1:
    // from 10 souls the change is -9.
    main->CurrencyManager()->ChangeCurrency(1 - Souls(), CurrencyType::Souls);
    Send(GameAction::StartAutoSummon);
    ASSERT_TRUE(state->IsAutoSummonEnabled());
    // Extra summoning raises the price above the single soul left, so the running loop meets a
    // refusal.
    Send(GameAction::ExtraSummon);
    Send(GameAction::SummoningSequence);
    Send(GameAction::Summon);
    EXPECT_FALSE(state->IsAutoSummonEnabled());
    EXPECT_FALSE(Panel().IsAutoSummonActivated());
    EXPECT_EQ(Souls(), 1);
}

TEST_F(MainScreenSummonTest, SummonWithoutACardToRollSpendsNothing) {
    const int32_t before = Souls();
    // At least one soul is needed here. With none, the test would pass because of the price and
    // say nothing about the missing card.
    ASSERT_GE(before, 1);
    Send(GameAction::SummoningSequence);
    Send(GameAction::Summon);
    EXPECT_EQ(Souls(), before);
    EXPECT_TRUE(Panel().IsSummonButtonOn());
}

}  // namespace
