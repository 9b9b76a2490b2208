/*
 * Runs the state manager template on two logging states and compares the exact order of hooks,
 * notifications and log lines. The states' hooks and the subscribed handlers write into one
 * vector, which the states reach through g_log, so a single comparison covers the order of both.
 * The fixture has to set g_log, the sink and the subscriptions before it builds the machine. It
 * takes the handlers off again afterwards, because the events belong to the template class and
 * outlive any one machine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "src/screens/BaseStateManager.h"
#include "tests/support/TestEnvironment.h"

namespace Code::StateManagement {
namespace {

// Unregistered has a name but gets no state in SetupStates, so it stands for a request the machine
// cannot serve.
enum class TestType : int32_t { None = 0, A = 1, B = 2, Unregistered = 3 };
enum class TestAction : int32_t { None = 0, Close = 1, Other = 2 };

}  // namespace
}  // namespace Code::StateManagement

SOULMARCH_ENUM_NAMES(Code::StateManagement::TestType, None, A, B, Unregistered)
SOULMARCH_ENUM_NAMES(Code::StateManagement::TestAction, None, Close, Other)

namespace Code::StateManagement {
namespace {

class TestState;
using TestMachineBase = BaseStateManager<TestState, TestType, TestAction>;
// Points at the running fixture's log and is null between tests, so a state's hook may run only
// while a fixture is set up.
std::vector<std::string>* g_log = nullptr;

// Declared ahead of the class because the hooks inside it call this, while its body needs the
// complete class.
std::string NameOf(TestState* s);

// Writes every call it gets into the log.
class TestState : public TestMachineBase::BaseState {
public:
    TestState(TestMachineBase& m, TestType type, std::string name) : BaseState(m) {
        Type = type;
        Name = std::move(name);
    }
    void OnEnter(TestState* previous, const Payload&) override {
        g_log->push_back(Name + ".enter(prev " + NameOf(previous) + ")");
    }
    void OnExit(TestState* next, const Payload&) override {
        // PreviousState is read during the exit itself, which fixes that the machine has already
        // stored the state being left by the time the hook runs.
        g_log->push_back(Name + ".exit(next " + NameOf(next) + ", previous now " + NameOf(StateManager->PreviousState) + ")");
    }
    void OnAction(TestAction action, const Payload&) override {
        g_log->push_back(Name + ".action");
        // The change runs nested inside HandleAction, so the exit and its notifications land in
        // the log before the action is announced. A null state means a change to none.
        if (action == TestAction::Close) StateManager->ChangeState(static_cast<TestState*>(nullptr));
    }
    void OnUpdate() override { g_log->push_back(Name + ".update"); }
};

std::string NameOf(TestState* s) { return s ? s->Name : "none"; }

class TestMachine : public TestMachineBase {
public:
    // Called from this constructor and not left to the base's: during a base constructor the
    // virtual SetupStates would not yet reach the override below.
    TestMachine() { BuildStates(); }
    void SetupStates() override {
        engine::Log::Info("registering");
        AddState(std::make_unique<TestState>(*this, TestType::A, "A"));
        AddState(std::make_unique<TestState>(*this, TestType::B, "B"));
    }
};

class StateMachineBase : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        // Added before the machine exists, since the lines under test are written while it is
        // being built.
        sink = engine::Log::AddSink([this](const engine::LogMessage& m) { lines.push_back(m.text); });
        env_.emplace(testsupport::TestEnvironment::Options{.openStore = false});
        // The order of these three subscriptions is the order of ids, which TearDown relies on to
        // give each id back to its own event.
        ids.push_back(TestMachineBase::OnStateEnter.Subscribe([this](TestState* s) { log.push_back("OnStateEnter " + NameOf(s)); }));
        ids.push_back(TestMachineBase::OnStateExit.Subscribe([this](TestState* s) { log.push_back("OnStateExit " + NameOf(s)); }));
        ids.push_back(TestMachineBase::OnStateChanged.Subscribe([this](TestState* s) { log.push_back("OnStateChanged " + NameOf(s)); }));
        action = TestMachineBase::OnStateAction.Subscribe([this](TestAction, const Payload&) { log.push_back("OnStateAction"); });
        machine = std::make_unique<TestMachine>();
    }
    void TearDown() override {
        // The handlers capture this fixture. Left subscribed, they would write into a destroyed
        // log in the next test.
        TestMachineBase::OnStateEnter.Unsubscribe(ids[0]);
        TestMachineBase::OnStateExit.Unsubscribe(ids[1]);
        TestMachineBase::OnStateChanged.Unsubscribe(ids[2]);
        TestMachineBase::OnStateAction.Unsubscribe(action);
        env_.reset();
        // The machine is a member and dies after this, so its destruction must not reach a hook
        // that writes through g_log.
        g_log = nullptr;
    }
    TestState* A() { return machine->GetState(TestType::A); }
    // Returns what was logged since the last call and empties the same vector in place, so g_log
    // stays valid.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::vector<std::string> lines;
    // Declared after lines and so destroyed before it, which matters because the sink's handler
    // writes there.
    engine::LogSinkToken sink;
    std::optional<testsupport::TestEnvironment> env_;
    std::vector<uint64_t> ids;
    uint64_t action = 0;
    std::unique_ptr<TestMachine> machine;
};

TEST_F(StateMachineBase, ConstructionBuildsTheRegistryBetweenItsTwoLogLines) {
    EXPECT_EQ(lines, (std::vector<std::string>{"Setting up states...", "registering", "Finished setting up states."}));
    EXPECT_EQ(machine->States.size(), 2u);
    EXPECT_EQ(machine->CurrentState, nullptr);
}

TEST_F(StateMachineBase, ChangesRunExitThenEntryWithTheirNotifications) {
    EXPECT_TRUE(machine->ChangeState(TestType::A));
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.enter(prev none)", "OnStateEnter A", "OnStateChanged A"}));
    // Asking for the state already current is refused and leaves no trace: no exit, no entry, no
    // event.
    EXPECT_FALSE(machine->ChangeState(TestType::A));
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(machine->ChangeState(TestType::B));
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit(next B, previous now A)", "OnStateExit A", "B.enter(prev A)",
                                                "OnStateEnter B", "OnStateChanged B"}));
    // A change to none runs the exit half and still reports OnStateChanged, but there is no entry
    // and no OnStateEnter.
    EXPECT_TRUE(machine->ChangeState(static_cast<TestState*>(nullptr)));
    EXPECT_EQ(Take(), (std::vector<std::string>{"B.exit(next none, previous now B)", "OnStateExit B", "OnStateChanged none"}));
    EXPECT_EQ(machine->PreviousState, machine->GetState(TestType::B));
    EXPECT_FALSE(machine->ChangeState(static_cast<TestState*>(nullptr)));
    // The state left last survives a change to none.
    EXPECT_TRUE(machine->ChangeState(TestType::A));
    // Coming from none there was no exit to store a new previous state, so the entry still
    // receives B.
    EXPECT_EQ(Take().front(), "A.enter(prev B)");
    // The refusal comes before anything is left: A stays current and its exit does not run.
    EXPECT_FALSE(machine->ChangeState(TestType::Unregistered));
    EXPECT_EQ(machine->CurrentState, A());
    EXPECT_TRUE(Take().empty());
}

TEST_F(StateMachineBase, ActionsGoToTheCurrentStateAndAreAnnouncedAfterwards) {
    // Drops the lines written during construction, so that the comparison sees the action's line
    // alone.
    lines.clear();
    // With no current state the action is logged, but neither a hook nor OnStateAction follows.
    machine->HandleAction(TestAction::Other);
    EXPECT_EQ(lines, (std::vector<std::string>{"Fired action Other"}));
    EXPECT_TRUE(Take().empty());
    machine->OnUpdate();
    EXPECT_TRUE(Take().empty());

    machine->ChangeState(TestType::A);
    Take();
    machine->HandleAction(TestAction::Close);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.action", "A.exit(next none, previous now A)", "OnStateExit A",
                                                "OnStateChanged none", "OnStateAction"}));
}

}  // namespace
}  // namespace Code::StateManagement
