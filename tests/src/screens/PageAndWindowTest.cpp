/*
 * Checks the page machine and the window machine by writing what happens into a log and comparing
 * whole sequences, so a wrong order fails as surely as a missing step. A page becomes current as
 * soon as it is requested, but its scene loads over later frames, and it is entered only when its
 * view has attached. A window is built from its template within the request itself, while the view
 * it replaces goes with the next frame. Both fixtures listen to static events, so their handlers
 * have to be removed before the fixture goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "src/core/PageNotifications.h"
#include "src/core/RoutineRunner.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/screens/states/HeroState.h"
#include "src/screens/states/TalentsState.h"
#include "src/screens/windows/AutoSummonWindowState.h"
#include "src/screens/windows/SettingsWindowState.h"
#include "tests/support/TestEnvironment.h"

namespace Code::StateManagement {
namespace {

// Tells the log when its view attaches (it is made with its page's scene) and goes.
class LoggedHeroView : public HeroController {
public:
    // Keeps a reference to the fixture's log, which must outlive the view.
    explicit LoggedHeroView(std::vector<std::string>& log) : log_(log) {}
    void OnCreated() override {
        // The base class attaches the view to its page first, so the log line means that the page
        // can already reach it.
        HeroController::OnCreated();
        log_.push_back("hero view made");
    }
    void OnDestroyed() override {
        log_.push_back("hero view gone");
        HeroController::OnDestroyed();
    }

private:
    std::vector<std::string>& log_;
};

// Runs the page machine on two tiny scenes, Heroes and Talents, each holding just its view. Scene
// builders, views and machine events all write to one log, which gives a single order across the
// three.
class PageMachine : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.openStore = false});
        runner = engine::CreateObject("Runner")->AddComponent<Code::Core::RoutineRunner>();
        // Page changes replace the scene, and the machine depends on this runner for its whole
        // life, so the runner's object must survive them.
        runner->GetObject().SetKeepAlive();
        // Builders run when the scene is built, not here, so their log lines mark the moment of
        // the load.
        engine::Scenes::Register("Heroes", [this](engine::Scene) {
            log.push_back("Heroes built");
            engine::CreateObject("HeroView")->AddComponent<LoggedHeroView>(log);
        });
        engine::Scenes::Register("Talents", [this](engine::Scene) {
            log.push_back("Talents built");
            engine::CreateObject("TalentsView")->AddComponent<TalentsController>();
        });
        machine = std::make_unique<GameStateManager>(*runner);
        machine->Init();
        ids.push_back(GameStateMachine::OnStateExit.Subscribe([this](BaseGameState* s) { log.push_back("exit " + s->Name); }));
        ids.push_back(GameStateMachine::OnStateEnter.Subscribe([this](BaseGameState* s) {
            // The suffix records whether the view was already attached at the moment of entry.
            // Checking after the load could not show that order.
            auto* hero = dynamic_cast<HeroState*>(s);
            log.push_back("enter " + s->Name + (hero && hero->Controller ? " with view" : ""));
        }));
        // The event passes null when no page follows, so the name is read only behind a check.
        ids.push_back(GameStateMachine::OnStateChanged.Subscribe([this](BaseGameState* s) { log.push_back("changed " + (s ? s->Name : std::string("none"))); }));
    }
    void TearDown() override {
        // The ids are stored in the order of subscription: exit, enter, changed. The handlers
        // capture this fixture and the events are static, so a handler left behind would be called
        // by a later test.
        GameStateMachine::OnStateExit.Unsubscribe(ids[0]);
        GameStateMachine::OnStateEnter.Unsubscribe(ids[1]);
        GameStateMachine::OnStateChanged.Unsubscribe(ids[2]);
        machine.reset();
        env_.reset();
    }
    void RunUntilLoaded() {
        // The limit of 20 frames turns a load that never ends into a failure instead of an endless
        // loop.
        for (int i = 0; i < 20 && machine->IsLoading(); ++i) engine.RunFrame();
        // A failed assertion leaves just this helper; the calling test goes on.
        ASSERT_FALSE(machine->IsLoading());
    }

    // Before the engine: views write to it as the engine takes them down.
    std::vector<std::string> log;
    std::optional<testsupport::TestEnvironment> env_;
    // Built with the fixture, before SetUp, so objects and scenes can be made there. It is
    // destroyed after TearDown and takes the remaining views with it.
    engine::Engine engine{engine::EngineMode::Headless};
    Code::Core::RoutineRunner* runner = nullptr;
    std::unique_ptr<GameStateManager> machine;
    std::vector<uint64_t> ids;
};

TEST_F(PageMachine, ThePageIsCurrentDuringItsLoadAndEnteredAfterItsViewAttached) {
    EXPECT_TRUE(machine->ChangeState(GameStateType::Hero));
    auto* hero = dynamic_cast<HeroState*>(machine->CurrentState);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(machine->IsLoading());
    EXPECT_FALSE(hero->IsEntered());
    // Neither the scene nor the entry event may come within the request. Both belong to later
    // frames.
    EXPECT_TRUE(log.empty());
    RunUntilLoaded();
    EXPECT_EQ(log, (std::vector<std::string>{"Heroes built", "hero view made", "enter HeroState with view",
                                             "changed HeroState"}));
    EXPECT_TRUE(hero->IsEntered());
    EXPECT_EQ(machine->CurrentScene.GetName(), "Heroes");
    EXPECT_EQ(engine::Scenes::GetActiveScene().GetName(), "Heroes");
}

TEST_F(PageMachine, TheOldPageLeavesBeforeTheLoadAndRequestsDuringItAreRefused) {
    machine->ChangeState(GameStateType::Hero);
    RunUntilLoaded();
    log.clear();

    EXPECT_TRUE(machine->ChangeState(GameStateType::Talents));
    // The exit is heard inside the call, before a frame has run, so the old page leaves while its
    // scene and view still exist.
    EXPECT_EQ(log, (std::vector<std::string>{"exit HeroState"}));
    // A second change in the same frame, and any before the load ends, is refused and forgotten.
    EXPECT_FALSE(machine->ChangeState(GameStateType::Hero));
    engine.RunFrame();
    EXPECT_FALSE(machine->ChangeState(GameStateType::DungeonsSelection));
    // The refused requests were not queued either: Talents is still current here and again after
    // the load ends.
    EXPECT_EQ(machine->CurrentState->Type, GameStateType::Talents);
    RunUntilLoaded();
    // The old view went with its scene before the new page's entry.
    EXPECT_EQ(log, (std::vector<std::string>{"exit HeroState", "hero view gone", "Talents built", "enter TalentsState",
                                             "changed TalentsState"}));
    EXPECT_EQ(machine->CurrentState->Type, GameStateType::Talents);
    auto* hero = dynamic_cast<HeroState*>(machine->GetState(GameStateType::Hero));
    // The state object outlives its view. Its reference must read as empty once the view has gone
    // with the scene.
    EXPECT_FALSE(hero->Controller);
}

TEST_F(PageMachine, TheLayersBelowThePagesHearEachExitAndChangeJustBeforeTheMachinesOwnNews) {
    using Code::Core::PageNotifications;
    // These handlers write to the same log as the fixture's own, with a prefix, so one comparison
    // shows which of the two is told first.
    const uint64_t exitId = PageNotifications::OnPageExit.Subscribe([this] { log.push_back("below: exit"); });
    const uint64_t changeId = PageNotifications::OnPageChanged.Subscribe([this](std::optional<GameStateType> page) {
        log.push_back("below: changed " + (page ? std::to_string(static_cast<int>(*page)) : std::string("none")));
    });
    machine->ChangeState(GameStateType::Hero);
    RunUntilLoaded();
    // The cast picks the overload that takes a state. Null leaves the current page without opening
    // another, so an exit and a change to none are expected.
    machine->ChangeState(static_cast<BaseGameState*>(nullptr));
    PageNotifications::OnPageExit.Unsubscribe(exitId);
    PageNotifications::OnPageChanged.Unsubscribe(changeId);
    // The notification carries the page as its enum value, which is 30 for Hero. Each prefixed
    // line stands directly before the machine's own line for the same step.
    EXPECT_EQ(log, (std::vector<std::string>{"Heroes built", "hero view made", "enter HeroState with view",
                                             "below: changed 30", "changed HeroState", "below: exit", "exit HeroState",
                                             "below: changed none", "changed none"}));
}

TEST_F(PageMachine, RefusesPagesWithoutAStateAndTheCurrentPage) {
    // These types have no registered state, so the request is refused before a load can begin.
    for (GameStateType type : {GameStateType::None, GameStateType::Battle, GameStateType::Battle_Test})
        EXPECT_FALSE(machine->ChangeState(type));
    machine->ChangeState(GameStateType::Hero);
    RunUntilLoaded();
    log.clear();
    EXPECT_FALSE(machine->ChangeState(GameStateType::Hero));
    // Asking for the current page must not leave and enter it again, so the log stays empty.
    EXPECT_TRUE(log.empty());
}

TEST_F(PageMachine, APageWhoseSceneIsLoadedIsEnteredAtOnce) {
    machine->ChangeState(GameStateType::Hero);
    RunUntilLoaded();
    // A page whose scene is the one loaded last needs no load.
    machine->ChangeState(GameStateType::Talents);
    RunUntilLoaded();
    log.clear();
    // Leaving for no page keeps the Talents scene loaded. That makes the next request one without
    // a load.
    machine->ChangeState(static_cast<BaseGameState*>(nullptr));
    EXPECT_TRUE(machine->ChangeState(GameStateType::Talents));
    EXPECT_FALSE(machine->IsLoading());
    // There is no "Talents built" line: the scene was not built again, and entry and change came
    // within the call.
    EXPECT_EQ(log, (std::vector<std::string>{"exit TalentsState", "changed none", "enter TalentsState",
                                             "changed TalentsState"}));
}

// The heroes page, noting every action it receives.
class HeardHeroState : public HeroState {
public:
    HeardHeroState(GameStateManager& machine, std::vector<std::pair<GameAction, bool>>& received)
        : HeroState(machine), received_(received) {}
    void OnAction(GameAction action, const Payload& data) override {
        // The pointer form of any_cast gives null when the payload is empty or not a bool, so such
        // an action is noted as false. Payload{true} is noted as true.
        const bool* flag = std::any_cast<bool>(&data);
        received_.emplace_back(action, flag && *flag);
        // The action still goes to the real page, so the recording does not change its behaviour.
        HeroState::OnAction(action, data);
    }

private:
    std::vector<std::pair<GameAction, bool>>& received_;
};

TEST_F(PageMachine, GameActionsAreAnnouncedAndReachTheCurrentPage) {
    std::vector<std::pair<GameAction, bool>> received;
    // Replaces the registered page before it is first opened, so the machine makes the recording
    // page current when Hero is requested.
    machine->States[GameStateType::Hero] = std::make_unique<HeardHeroState>(*machine, received);
    std::vector<GameAction> heard;
    // The qualified name is the manager's static event; the plain GameAction in the handler is the
    // enum.
    uint64_t id = GameStateManager::GameAction.Subscribe([&](GameAction a, const Payload&) { heard.push_back(a); });
    // Before any page only the announcement goes out.
    machine->HandleGameAction(GameAction::Refresh);
    EXPECT_TRUE(received.empty());
    machine->ChangeState(GameStateType::Hero);
    RunUntilLoaded();
    machine->HandleGameAction(GameAction::DebugMenu, Payload{true});
    machine->HandleGameAction(GameAction::Refresh);
    GameStateManager::GameAction.Unsubscribe(id);
    // Three announcements but two deliveries: the first Refresh came before a page was open.
    EXPECT_EQ(heard, (std::vector<GameAction>{GameAction::Refresh, GameAction::DebugMenu, GameAction::Refresh}));
    // The page gets each action with its payload.
    EXPECT_EQ(received, (std::vector<std::pair<GameAction, bool>>{{GameAction::DebugMenu, true}, {GameAction::Refresh, false}}));
}

// The window views' templates, each root carrying its view class.
void RegisterWindowTemplates() {
    engine::Templates::Register("UI/Windows/win_Settings",
                                [](engine::SceneObject& root) { root.AddComponent<SettingsWindowStateController>(); });
    engine::Templates::Register("UI/Windows/win_AutoSummon",
                                [](engine::SceneObject& root) { root.AddComponent<AutoSummonWindowStateController>(); });
}

// Runs the window machine without pages. Log messages go into lines and window events into log, so
// the two can be checked apart.
class WindowMachine : public ::testing::Test {
protected:
    void SetUp() override {
        env_.emplace(testsupport::TestEnvironment::Options{.openStore = false});
        // The sink must be in place before the window manager is built, since the first four lines
        // it catches are expected to be the set-up messages.
        sink = engine::Log::AddSink([this](const engine::LogMessage& m) { lines.push_back(m.text); });
        RegisterWindowTemplates();
        machine = std::make_unique<WindowStateManager>();
        machine->Init();
        ids.push_back(WindowStateMachine::OnStateExit.Subscribe([this](BaseWindowState* s) {
            auto* settings = dynamic_cast<SettingsWindowState*>(s);
            // The cast gives null for other windows, and the view is tested before its object is
            // read. The mark shows that at the exit event the old view can still be reached but is
            // already being destroyed.
            bool viewGoing = settings && settings->WindowController && settings->WindowController->GetObject().IsDestroying();
            log.push_back("exit " + s->GetName() + (viewGoing ? " (view going)" : ""));
        }));
        ids.push_back(WindowStateMachine::OnStateEnter.Subscribe([this](BaseWindowState* s) { log.push_back("enter " + s->GetName()); }));
    }
    void TearDown() override {
        WindowStateMachine::OnStateExit.Unsubscribe(ids[0]);
        WindowStateMachine::OnStateEnter.Unsubscribe(ids[1]);
        env_.reset();
    }
    size_t ViewCount() {
        size_t n = 0;
        // Counts root objects that carry a window view and skips those being destroyed, since such
        // an object may stay in the scene until the frame has run.
        for (engine::SceneObject* o : engine::Scenes::GetActiveScene().GetRootObjects())
            if (!o->IsDestroying() && o->GetComponent<BaseWindowStateController>()) ++n;
        return n;
    }

    engine::Engine engine{engine::EngineMode::Headless};
    engine::LogSinkToken sink;
    std::vector<std::string> lines;
    std::unique_ptr<WindowStateManager> machine;
    std::vector<std::string> log;
    std::optional<testsupport::TestEnvironment> env_;
    std::vector<uint64_t> ids;
};

TEST_F(WindowMachine, ConstructionLogsBothPairsAroundTheElevenWindows) {
    // Takes exactly four lines: both start messages come before both end messages, so the pairs
    // are nested and not one after the other.
    std::vector<std::string> setup(lines.begin(), lines.begin() + 4);
    EXPECT_EQ(setup, (std::vector<std::string>{"Setting up states...", "Setting up states...",
                                               "Finished setting up states.", "Finished setting up states."}));
    EXPECT_EQ(machine->States.size(), 11u);
    // Registered keeps the order of registration, so its first and last entries are fixed, which
    // is checked here by name.
    EXPECT_EQ(machine->Registered().front()->GetName(), "win_FeatureUnlock");
    EXPECT_EQ(machine->Registered().back()->GetName(), "win_InventoryItemInfo");
}

TEST_F(WindowMachine, OneWindowAtATimeFromItsTemplate) {
    EXPECT_TRUE(machine->ChangeState(WindowStateType::Settings));
    auto* settings = dynamic_cast<SettingsWindowState*>(machine->CurrentState);
    ASSERT_TRUE(settings->WindowController);
    EXPECT_EQ(settings->WindowController->GetObject().GetName(), "win_Settings");
    EXPECT_EQ(ViewCount(), 1u);

    // Asking again keeps the view and drops the new payload.
    engine::SceneObject* view = &settings->WindowController->GetObject();
    // False means that nothing changed. The address compared below would differ if the view had
    // been built again.
    EXPECT_FALSE(machine->ChangeState(WindowStateType::Settings, Payload{7}));
    EXPECT_EQ(&settings->WindowController->GetObject(), view);

    log.clear();
    EXPECT_TRUE(machine->ChangeState(WindowStateType::AutoSummon));
    // The old window exits before the new one enters, so two windows are never current together.
    EXPECT_EQ(log, (std::vector<std::string>{"exit win_Settings (view going)", "enter win_AutoSummon"}));
    engine.RunFrame();
    EXPECT_EQ(ViewCount(), 1u);
    // After the frame the old view is really gone, and the state's reference to it reads as empty
    // although the state itself lives on.
    EXPECT_FALSE(settings->WindowController);

    machine->HandleAction(WindowAction::Exit);
    EXPECT_EQ(machine->CurrentState, nullptr);
    // The action is logged by name and closing writes nothing after it, so it is the last line.
    EXPECT_EQ(lines.back(), "Fired action Exit");
    engine.RunFrame();
    EXPECT_EQ(ViewCount(), 0u);
}

TEST_F(WindowMachine, RefusesWindowsWithoutAStateAndClosingNothing) {
    // With no window open there is nothing to close, so the request reports false.
    EXPECT_FALSE(machine->ChangeState(static_cast<BaseWindowState*>(nullptr)));
    machine->ChangeState(WindowStateType::Settings);
    for (WindowStateType type : {WindowStateType::UnitCardReward, WindowStateType::Pause, WindowStateType::Reward})
        EXPECT_FALSE(machine->ChangeState(type));
    // A refused request leaves the open window alone; it is not closed to make room first.
    EXPECT_EQ(machine->CurrentState->Type, WindowStateType::Settings);
}

}  // namespace
}  // namespace Code::StateManagement
