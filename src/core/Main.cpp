#include "src/core/Main.h"

#include <cstdint>
#include <string>

#include "engine/core/App.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/Prefs.h"
#include "src/core/events/ApplicationEvents.h"

namespace Code::Core {

engine::Ref<Main> Main::Instance;
Notification<bool> Main::OnAppFocused;

namespace {
constexpr const char* kGameVersionKey = "GameVersion";
constexpr int kFrameRate = 60;
}  // namespace

Main::Main() = default;

Main::~Main() = default;

void Main::OnCreated() {
    engine::Log::Info("Main: created");
    Instance = engine::Ref<Main>(this);
    GetObject().SetKeepAlive();
    engine::FrameTime::SetTargetFrameRate(kFrameRate);
    CheckVersion();
}

void Main::CheckVersion() {
    engine::Prefs& prefs = engine::Prefs::Current();
    const std::string stored = prefs.GetString(kGameVersionKey, "");
    const std::string& running = engine::App::Version();
    if (stored == running) {
        engine::Log::Info("CheckVersion: Version matches. No action taken.");
        return;
    }
    // Every record reader falls back to first-run values on its own, so older records are kept.
    prefs.SetString(kGameVersionKey, running);
    prefs.Flush();
    engine::Log::Info("CheckVersion: Version changed from '{}' to '{}'", stored, running);
}

void Main::OnFirstFrame() {
    engine::Log::Info("Main: first frame");
    // The bus comes first: the analytics reporter registers on it as it is made.
    EventBus = std::make_unique<Code::Core::EventBus>();
    CreateObjects();
    InitObjects();
    if (IBattleHost* host = MainGameplaySystem.Get()) host->SubscribeToEvents();
    EnterFirstPage();
}

void Main::CreateObjects() {
    engine::Log::Info("Creating objects");
    // The page machine loads scenes on the first scene's runner; one beside Main stands in for it.
    if (!RoutineRunner)
        RoutineRunner = engine::Ref<Code::Core::RoutineRunner>(GetObject().AddComponent<Code::Core::RoutineRunner>());
    CreateStateMachines();
    AppTiming = std::make_unique<Code::Core::AppTiming>();
    CreateManagers();
}

void Main::InitObjects() {
    InitStateMachines();
    InitManagers();
    InitInterface();
    AppTiming->Init(BaseGameSpeed());
    _initialised = true;
}

void Main::WalkStateMachine(Code::Core::IStateMachineWalk& machine) { stateMachines.push_back(&machine); }

void Main::InitManager(Code::Managers::BaseManager& manager) {
    manager.Init();
    managers.push_back(&manager);
}

engine::RoutineHandle Main::Routine(engine::Routine routine) {
    Main* main = Instance.Get();
    Code::Core::RoutineRunner* runner = main ? main->RoutineRunner.Get() : nullptr;
    if (!runner) {
        engine::Log::Error("Main: no routine runner to start a routine on");
        return {};
    }
    return runner->StartRoutine(std::move(routine));
}

void Main::OnFrame() { FrameWalk(Walk::Update); }

void Main::OnFixedStep() { FrameWalk(Walk::FixedUpdate); }

void Main::OnEndOfFrame() { FrameWalk(Walk::LateUpdate); }

void Main::FrameWalk(Walk walk) {
    if (!_initialised) return;
    for (Code::Core::IStateMachineWalk* machine : stateMachines) {
        switch (walk) {
            case Walk::Update: machine->OnUpdate(); break;
            case Walk::FixedUpdate: machine->OnFixedUpdate(); break;
            case Walk::LateUpdate: machine->OnLateUpdate(); break;
        }
    }
    if (IBattleHost* host = MainGameplaySystem.Get()) {
        switch (walk) {
            case Walk::Update: host->OnUpdate(); break;
            case Walk::FixedUpdate: host->OnFixedUpdate(); break;
            case Walk::LateUpdate: host->OnLateUpdate(); break;
        }
    }
    for (size_t i = 0; i < managers.size(); ++i) {
        Code::Managers::BaseManager* manager = managers[i];
        switch (walk) {
            case Walk::Update: manager->OnUpdate(); break;
            case Walk::FixedUpdate: manager->OnFixedUpdate(); break;
            case Walk::LateUpdate: manager->OnLateUpdate(); break;
        }
    }
}

void Main::PauseWalk() {
    for (Code::Core::IStateMachineWalk* machine : stateMachines) machine->OnAppPause();
    AppTiming->OnAppPaused();
    for (size_t i = 0; i < managers.size(); ++i) managers[i]->OnAppPaused();
}

void Main::ResumeWalk() {
    for (Code::Core::IStateMachineWalk* machine : stateMachines) machine->OnAppResume();
    AppTiming->ResumeGame(0);
    for (size_t i = 0; i < managers.size(); ++i) managers[i]->OnAppResumed();
}

void Main::OnFocusChanged(bool hasFocus) {
    engine::Log::Info(std::string("On App ") + (hasFocus ? "Got focus" : "Lost focus"));
    OnAppFocused.Publish(hasFocus);
    if (!_initialised) return;
    if (hasFocus) ResumeWalk();
    else PauseWalk();
}

void Main::OnPauseChanged(bool paused) {
    engine::Log::Info(std::string("On App ") + (paused ? "Paused" : "Resumed"));
    if (!_initialised) return;
    if (paused) PauseWalk();
    else ResumeWalk();
}

// Runs whether or not start-up finished, over whatever it had made by then.
void Main::OnQuit() {
    engine::Log::Info("On App Quit");
    if (EventBus) {
        int32_t sessionLenght = static_cast<int32_t>(AppTiming::SessionTime().count());
        int32_t lastWaveID = LastFinishedWaveID();
        EventBus->Raise(Code::Events::OnGameExit(sessionLenght, lastWaveID));
    }
    if (AppTiming) AppTiming->QuitGame();
    for (size_t i = 0; i < managers.size(); ++i) managers[i]->OnDestroy();
}

}  // namespace Code::Core
