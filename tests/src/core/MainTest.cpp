#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "src/core/AppTiming.h"
#include "src/core/BaseManager.h"
#include "src/core/IBaseEventReceiver.h"
#include "src/core/Main.h"
#include "src/core/RoutineRunner.h"
#include "src/core/events/ApplicationEvents.h"
#include "tests/src/core/CoreFixture.h"

using Code::Core::AppTiming;
using Code::Core::Main;
using Code::Managers::BaseManager;

namespace {

// Writes each hook call into a shared journal as "<name>.<hook>".
class JournalManager : public BaseManager {
public:
    // Keeps a reference to the journal, so the vector must outlive the manager.
    JournalManager(std::vector<std::string>& journal, std::string name, bool failInit = false)
        : journal_(journal), name_(std::move(name)), failInit_(failInit) {}
    void Init() override {
        // Noted before the throw, so a failing Init still leaves its entry in the journal.
        Note("Init");
        if (failInit_) throw std::runtime_error(name_ + ": designer data missing");
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnAppPaused() override { Note("OnAppPaused"); }
    void OnAppResumed() override { Note("OnAppResumed"); }
    void OnUpdate() override { Note("OnUpdate"); }
    void OnFixedUpdate() override { Note("OnFixedUpdate"); }
    void OnLateUpdate() override { Note("OnLateUpdate"); }

private:
    void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string name_;
    bool failInit_;
};

// A state machine that writes each walk call into the journal.
class JournalMachine : public Code::Core::IStateMachineWalk {
public:
    // Binds to the pointer variable rather than to the vector, so each call writes to whatever
    // journal the variable points to at that moment. It must not be null when a hook runs.
    JournalMachine(std::vector<std::string>*& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void OnUpdate() override { Note("OnUpdate"); }
    void OnFixedUpdate() override { Note("OnFixedUpdate"); }
    void OnLateUpdate() override { Note("OnLateUpdate"); }
    void OnAppPause() override { Note("OnAppPause"); }
    void OnAppResume() override { Note("OnAppResume"); }

private:
    void Note(const char* hook) { journal_->push_back(name_ + "." + hook); }
    std::vector<std::string>*& journal_;
    std::string name_;
};

// Main with three journal managers in place of the game's, created as A, B, C and initialised
// as B, A, C, so the walks must follow the initialisation order; on request with a page and a
// window machine too.
class TestMain : public Main {
public:
    // AddComponent constructs TestMain without arguments, so a test has to pass its settings
    // through these statics, and has to do so before calling Create.
    static inline std::vector<std::string>* journal = nullptr;
    static inline bool failSecondInit = false;
    static inline bool withMachines = false;

protected:
    void CreateStateMachines() override {
        if (!withMachines) return;
        // The entry lets a test see that the machines are set up ahead of the managers. Pages are
        // added before windows, and the walks keep that order.
        journal->push_back("machines");
        WalkStateMachine(pages_);
        WalkStateMachine(windows_);
    }
    void CreateManagers() override {
        a_ = std::make_unique<JournalManager>(*journal, "A");
        b_ = std::make_unique<JournalManager>(*journal, "B");
        // C is the second manager to be initialised, so a failure here leaves one manager done, B,
        // and one untouched, A.
        c_ = std::make_unique<JournalManager>(*journal, "C", failSecondInit);
        journal->push_back("created");
    }
    // Initialises B, then C, then A, unlike the creation order A, B, C. A walk that followed
    // creation order would thus be noticed. If C throws, A is never reached.
    void InitManagers() override {
        InitManager(*b_);
        InitManager(*c_);
        InitManager(*a_);
    }
    // The journal managers cannot back the main page.
    void EnterFirstPage() override {}

private:
    std::unique_ptr<JournalManager> a_, b_, c_;
    JournalMachine pages_{journal, "pages"};
    JournalMachine windows_{journal, "windows"};
};

// Collects the session length of each exit event. Other event types give null from As and are
// ignored.
class ExitReceiver : public Code::Core::IBaseEventReceiver {
public:
    void OnEvent(Code::Core::IEvent& event) override {
        if (auto* exit = event.As<Code::Events::OnGameExit>()) received.push_back(exit->sessionLenght);
    }
    std::vector<int32_t> received;
};

// Owns the journal and builds Main on request. The journal is a fixture member, so it outlives the
// engine, which TearDown resets first.
class MainTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        coretest::CoreTest::SetUp();
        // The statics survive from test to test, so each one is put back to a known value here.
        TestMain::journal = &journal_;
        TestMain::failSecondInit = false;
        TestMain::withMachines = false;
        engine::App::SetVersion("1.2.3");
    }
    void TearDown() override {
        // The engine goes first, so that a hook run during its shutdown would still find the
        // journal. Clearing the pointer earlier would leave the machines writing through null.
        engine_.reset();
        // Playtime is static and would otherwise be carried into the next test's totals.
        AppTiming::Playtime = AppTiming::Duration(0);
        TestMain::journal = nullptr;
        coretest::CoreTest::TearDown();
    }
    // Returns with Main added but not started: no frame has run, so tests of the time before
    // start-up can use it as it is. The runner sits on the same object and is assigned by hand
    // after Main has been added.
    Main& Create() {
        // The main page's scene, which Main opens once start-up is done.
        if (!engine::Scenes::IsRegistered("Gameplay")) engine::Scenes::Register("Gameplay", [](engine::Scene) {});
        engine::SceneObject* object = engine::CreateObject("Main");
        runner_ = object->AddComponent<Code::Core::RoutineRunner>();
        Main* main = object->AddComponent<TestMain>();
        main->RoutineRunner = engine::Ref<Code::Core::RoutineRunner>(runner_);
        return *main;
    }
    // The journal entries of one hook, in order.
    std::vector<std::string> Calls(const std::string& hook) {
        std::vector<std::string> out;
        // Picks entries that end in the hook's name with a dot just before it. The dot rules out
        // partial names: "Update" would not match "B.OnUpdate". The size test comes first because
        // the subtractions are unsigned and would wrap on a shorter entry.
        for (const auto& j : journal_)
            if (j.size() > hook.size() && j.compare(j.size() - hook.size(), hook.size(), hook) == 0 &&
                j[j.size() - hook.size() - 1] == '.')
                out.push_back(j);
        return out;
    }
    using Names = std::vector<std::string>;

    std::vector<std::string> journal_;
    Code::Core::RoutineRunner* runner_ = nullptr;
};

TEST_F(MainTest, FirstRunStoresTheRunningVersion) {
    Create();
    EXPECT_EQ(Store().GetString("GameVersion"), "1.2.3");
    EXPECT_FALSE(Logged("CheckVersion: Version matches. No action taken."));
    // The write is on disk: a second reader of the same file sees it.
    auto reader = engine::Prefs::OpenReadOnly(folder_ / "prefs");
    EXPECT_EQ(reader->GetString("GameVersion"), "1.2.3");
}

TEST_F(MainTest, TheSameVersionWritesNothing) {
    Store().SetString("GameVersion", "1.2.3");
    Create();
    EXPECT_TRUE(Logged("CheckVersion: Version matches. No action taken."));
    // The entry written by the test is still the only one, so a matching version added no other
    // key.
    EXPECT_EQ(Store().Entries().size(), 1u);
}

TEST_F(MainTest, PublishesItselfAndKeepsAliveAndStartsOnTheFirstFrame) {
    Main& main = Create();
    EXPECT_EQ(Main::Instance.Get(), &main);
    EXPECT_TRUE(main.GetObject().IsKeptAlive());
    EXPECT_EQ(engine::FrameTime::TargetFrameRate(), 60);
    // Start-up is deferred to the first frame, so the bus pointer is null until then and must not
    // be used.
    EXPECT_FALSE(main.IsInitialised());
    EXPECT_EQ(main.EventBus, nullptr);

    engine_->RunFrame();
    EXPECT_TRUE(main.IsInitialised());
    ASSERT_NE(main.EventBus, nullptr);
    ASSERT_NE(main.AppTiming, nullptr);
    EXPECT_EQ(AppTiming::Instance, main.AppTiming.get());
    EXPECT_TRUE(Logged("Creating objects"));
    // Compares the first four entries only, since the same frame may go on to add walk entries
    // after the start-up ones.
    EXPECT_EQ(std::vector<std::string>(journal_.begin(), journal_.begin() + 4),
              (Names{"created", "B.Init", "C.Init", "A.Init"}));
    EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), AppTiming::GetCachedGameSpeed());
}

TEST_F(MainTest, FrameWalksVisitTheManagersInInitialisationOrder) {
    Create();
    engine_->RunFrame();
    // Drops the start-up entries so that the next three frames give exactly nine update calls,
    // three per manager.
    journal_.clear();
    for (int i = 0; i < 3; ++i) engine_->RunFrame();
    EXPECT_EQ(Calls("OnUpdate"), (Names{"B.OnUpdate", "C.OnUpdate", "A.OnUpdate", "B.OnUpdate", "C.OnUpdate",
                                        "A.OnUpdate", "B.OnUpdate", "C.OnUpdate", "A.OnUpdate"}));
    auto late = Calls("OnLateUpdate");
    ASSERT_EQ(late.size(), 9u);
    EXPECT_EQ(Names(late.begin(), late.begin() + 3), (Names{"B.OnLateUpdate", "C.OnLateUpdate", "A.OnLateUpdate"}));
    auto fixed = Calls("OnFixedUpdate");
    // The number of fixed steps in a frame depends on elapsed time, so the test asks for at least
    // one full round and checks its order.
    ASSERT_GE(fixed.size(), 3u);
    EXPECT_EQ(Names(fixed.begin(), fixed.begin() + 3), (Names{"B.OnFixedUpdate", "C.OnFixedUpdate", "A.OnFixedUpdate"}));
    // Within a frame: fixed steps, then the frame walk, then the end-of-frame walk.
    journal_.clear();
    engine_->RunFrame();
    ASSERT_FALSE(journal_.empty());
    // The last manager's end-of-frame call closes the frame; nothing is journalled after it.
    EXPECT_EQ(journal_.back(), "A.OnLateUpdate");
}

TEST_F(MainTest, EveryWalkGoesThroughThePagesThenTheWindowsThenTheManagers) {
    TestMain::withMachines = true;
    Create();
    engine_->RunFrame();
    EXPECT_EQ(std::vector<std::string>(journal_.begin(), journal_.begin() + 2), (Names{"machines", "created"}));
    journal_.clear();
    engine_->RunFrame();
    EXPECT_EQ(Calls("OnUpdate"), (Names{"pages.OnUpdate", "windows.OnUpdate", "B.OnUpdate", "C.OnUpdate", "A.OnUpdate"}));
    EXPECT_EQ(Calls("OnLateUpdate"),
              (Names{"pages.OnLateUpdate", "windows.OnLateUpdate", "B.OnLateUpdate", "C.OnLateUpdate", "A.OnLateUpdate"}));
    auto fixed = Calls("OnFixedUpdate");
    ASSERT_GE(fixed.size(), 5u);
    EXPECT_EQ(Names(fixed.begin(), fixed.begin() + 5), (Names{"pages.OnFixedUpdate", "windows.OnFixedUpdate",
                                                              "B.OnFixedUpdate", "C.OnFixedUpdate", "A.OnFixedUpdate"}));
    journal_.clear();
    engine_->NotifyPauseChanged(true);
    engine_->NotifyPauseChanged(false);
    // Compares the whole journal instead of one hook's entries, so an extra or misplaced call also
    // fails. The machines' hooks are OnAppPause and OnAppResume, the managers' OnAppPaused and
    // OnAppResumed.
    EXPECT_EQ(journal_, (Names{"pages.OnAppPause", "windows.OnAppPause", "B.OnAppPaused", "C.OnAppPaused", "A.OnAppPaused",
                               "pages.OnAppResume", "windows.OnAppResume", "B.OnAppResumed", "C.OnAppResumed",
                               "A.OnAppResumed"}));
}

TEST_F(MainTest, NotificationsBeforeStartUpAreOnlyLoggedAndPublished) {
    std::vector<bool> focus;
    // The signal is static and the handler refers to a local vector, so it has to be unsubscribed
    // before the test ends.
    uint64_t id = Main::OnAppFocused.Subscribe([&](bool f) { focus.push_back(f); });
    Create();
    engine_->NotifyFocusChanged(false);
    engine_->NotifyPauseChanged(true);
    Main::OnAppFocused.Unsubscribe(id);
    EXPECT_EQ(focus, std::vector<bool>{false});
    EXPECT_TRUE(Logged("On App Lost focus"));
    EXPECT_TRUE(Logged("On App Paused"));
    EXPECT_TRUE(journal_.empty());
    // The clocks don't exist before the first frame, so a pause at this point has no playtime to
    // store.
    EXPECT_FALSE(Store().HasKey(AppTiming::PlaytimeKey));
}

// Some platforms report both a focus loss and a pause for one switch away, so the second notice
// must not count time again or spoil the saved speed. The managers do receive both notices, as the
// doubled journal entries show.
TEST_F(MainTest, AFocusLossThenAPauseLeaveWhatOnePauseLeaves) {
    Create();
    engine_->RunFrame();
    Advance(42.4);
    // The battle runs at the toggle's 2x when the player switches away.
    AppTiming::SetGameSpeed(2, 0);
    journal_.clear();
    engine_->NotifyFocusChanged(false);
    // Remembers what the focus loss stored. Three more seconds pass before the pause, and they
    // must not appear in either value: playtime stays at 42, the whole seconds of 42.4.
    std::string lifetime = Store().GetString(AppTiming::LifetimeKey);
    int64_t playtime = Store().GetInt(AppTiming::PlaytimeKey);
    Advance(3);
    engine_->NotifyPauseChanged(true);
    EXPECT_EQ(Store().GetString(AppTiming::LifetimeKey), lifetime);
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), playtime);
    EXPECT_EQ(playtime, 42);
    EXPECT_EQ(engine::FrameTime::TimeScale(), 0);
    EXPECT_EQ(journal_, (Names{"B.OnAppPaused", "C.OnAppPaused", "A.OnAppPaused", "B.OnAppPaused",
                               "C.OnAppPaused", "A.OnAppPaused"}));

    journal_.clear();
    engine_->NotifyPauseChanged(false);
    engine_->NotifyFocusChanged(true);
    // The first pause set the time scale to 0. Had the second one remembered that 0 as the speed
    // to return to, the game would come back frozen instead of at 2.
    EXPECT_FLOAT_EQ(engine::FrameTime::TimeScale(), 2.f);
    EXPECT_EQ(Calls("OnAppResumed"), (Names{"B.OnAppResumed", "C.OnAppResumed", "A.OnAppResumed", "B.OnAppResumed",
                                            "C.OnAppResumed", "A.OnAppResumed"}));
}

TEST_F(MainTest, QuitAnnouncesTheWholeSecondsThenSavesClocksAndManagers) {
    Main& main = Create();
    engine_->RunFrame();
    ExitReceiver receiver;
    // Possible only after the first frame, because that is when the bus is created.
    main.EventBus->Register<Code::Events::OnGameExit>(&receiver);
    Advance(95.7);
    journal_.clear();
    engine_->NotifyQuit();
    // The fraction is cut off, not rounded: 95.7 seconds are announced and stored as 95.
    EXPECT_EQ(receiver.received, std::vector<int32_t>{95});
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), 95);
    EXPECT_TRUE(Store().HasKey(AppTiming::LifetimeKey));
    EXPECT_EQ(journal_, (Names{"B.OnDestroy", "C.OnDestroy", "A.OnDestroy"}));
}

TEST_F(MainTest, AFailedStartStopsTheWalksButQuitStillReachesListedManagers) {
    TestMain::failSecondInit = true;
    Store().SetInt(AppTiming::PlaytimeKey, 500);
    Main& main = Create();
    // The exception from C's Init passes through Main and out of the frame to the caller.
    EXPECT_THROW(engine_->RunFrame(), std::runtime_error);
    EXPECT_FALSE(main.IsInitialised());
    journal_.clear();
    // A later frame neither retries the start nor walks the managers that did get initialised.
    engine_->RunFrame();
    engine_->NotifyPauseChanged(true);
    EXPECT_TRUE(journal_.empty());

    engine_->NotifyQuit();
    // B alone is told, because a manager is listed once its Init has succeeded: C threw and A was
    // never reached.
    EXPECT_EQ(journal_, Names{"B.OnDestroy"});
    // The stored 500 must survive. Saving clocks after a failed start would overwrite the player's
    // total.
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), 500);
    EXPECT_FALSE(Store().HasKey(AppTiming::LifetimeKey));
}

TEST_F(MainTest, QuitBeforeTheFirstFrameTouchesNothing) {
    Store().SetInt(AppTiming::PlaytimeKey, 500);
    Create();
    engine_->NotifyQuit();
    EXPECT_TRUE(Logged("On App Quit"));
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(Store().GetInt(AppTiming::PlaytimeKey), 500);
}

// Never finishes by itself, so it runs until its runner stops it. It holds a reference to the
// counter, which must outlive the routine.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

TEST_F(MainTest, RoutinesRunOnTheRunnerAndStopWithIt) {
    Create();
    int frames = 0;
    engine::RoutineHandle handle = Main::Routine(CountFrames(frames));
    EXPECT_TRUE(handle.IsRunning());
    engine_->RunFrame();
    engine_->RunFrame();
    // A lower bound, because the test leaves open whether the first step runs at once or in the
    // next frame.
    EXPECT_GE(frames, 2);
    // Takes effect at once, so the handle can be checked on the next line. Without a runner, a new
    // routine yields an invalid handle instead of an error.
    engine::DestroyImmediate(runner_);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(Main::Routine(CountFrames(frames)).IsValid());
}

}  // namespace
