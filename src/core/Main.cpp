/*
 * Starts the game and drives it: builds the bus, the state machines and the managers, wires them
 * together and forwards the engine's callbacks to them. OnCreated sets the instance and records
 * the running version; OnFirstFrame then creates, connects and initialises the objects and enters
 * the first page. The _initialised flag, set at the end of initialisation, lets the frame, pause
 * and resume walks through. Those walks and OnQuit reach the managers through one list of plain
 * pointers, filled in initialisation order.
 */
#include "src/core/Main.h"

#include <cstdint>
#include <string>

#include "engine/core/App.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/Prefs.h"
#include "src/core/UIHelper.h"
#include "src/core/events/ApplicationEvents.h"
#include "src/progression/AltarManager.h"
#include "src/progression/AnalyticsManager.h"
#include "src/progression/IdleRewardManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/ItemManager.h"
#include "src/progression/RewardManager.h"
#include "src/progression/SettingsManager.h"
#include "src/screens/PopUpManager.h"
#include "src/progression/SoundManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/TalentManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"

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
    // Follows InitObjects, so the bus and the managers are ready when the host registers. An empty
    // reference skips the step.
    if (IBattleHost* host = MainGameplaySystem.Get()) host->SubscribeToEvents();
    EnterFirstPage();
}

void Main::EnterFirstPage() { GameStateManager->ChangeState(Code::StateManagement::GameStateType::MainGameplay); }

void Main::CreateObjects() {
    engine::Log::Info("Creating objects");
    WindowStateManager = std::make_unique<Code::StateManagement::WindowStateManager>();
    // The page machine loads scenes on the first scene's runner; one beside Main stands in for it.
    if (!RoutineRunner)
        RoutineRunner = engine::Ref<Code::Core::RoutineRunner>(GetObject().AddComponent<Code::Core::RoutineRunner>());
    GameStateManager = std::make_unique<Code::StateManagement::GameStateManager>(*RoutineRunner);
    AppTiming = std::make_unique<Code::Core::AppTiming>();
    // Registers on the bus as it is made.
    if (EventBus) AnalyticsManager = std::make_unique<Code::Managers::AnalyticsManager>(*EventBus);
    CreateManagers();
}

// Makes the managers before connecting them, because their dependencies form cycles: stageManager
// needs rewardManager, which needs unlockManager, which needs stageManager. No construction order
// could satisfy that through constructors.
void Main::CreateManagers() {
    settingsManager = std::make_unique<Code::Managers::SettingsManager>();
    currencyManager = std::make_unique<Code::Managers::CurrencyManager>();
    unitManager = std::make_unique<Code::Managers::UnitManager>();
    stageManager = std::make_unique<Code::Managers::StageManager>();
    rewardManager = std::make_unique<Code::Managers::RewardManager>();
    unlockManager = std::make_unique<Code::Managers::UnlockManager>();
    popUpManager = std::make_unique<Code::Managers::PopUpManager>();
    // Loads its flags as it is made.
    tutorialManager = std::make_unique<Code::Managers::TutorialManager>();
    itemManager = std::make_unique<Code::Managers::ItemManager>();
    altarManager = std::make_unique<Code::Managers::AltarManager>();
    idleRewardManager = std::make_unique<Code::Managers::IdleRewardManager>();
    dungeonManager = std::make_unique<Code::Managers::DungeonManager>();
    heroManager = std::make_unique<Code::Managers::HeroManager>();
    talentManager = std::make_unique<Code::Managers::TalentManager>();
    ConnectManagers();
}

// Hands out non-owning pointers; Main keeps the objects. It has to follow the last make_unique,
// since get() on a manager not yet made gives null, and it precedes InitManagers, so that a
// manager's Init can already use what it was given.
void Main::ConnectManagers() {
    Code::Core::EventBus* bus = EventBus.get();
    currencyManager->SetDependencies(bus, settingsManager.get(), heroManager.get());
    unitManager->SetDependencies(unlockManager.get());
    stageManager->SetDependencies(bus, rewardManager.get());
    rewardManager->SetDependencies(bus, currencyManager.get(), unitManager.get(), unlockManager.get());
    unlockManager->SetDependencies(stageManager.get());
    itemManager->SetDependencies(settingsManager.get(), unitManager.get(), unlockManager.get());
    altarManager->SetDependencies(bus, settingsManager.get(), currencyManager.get(), stageManager.get());
    idleRewardManager->SetDependencies(bus, settingsManager.get(), currencyManager.get(), stageManager.get(),
                                       unlockManager.get());
    heroManager->SetDependencies(currencyManager.get(), unitManager.get(), unlockManager.get());
    popUpManager->SetDependencies(WindowStateManager.get(), RoutineRunner.Get());
    talentManager->SetDependencies(currencyManager.get());
    dungeonManager->SetDependencies(bus, settingsManager.get(), rewardManager.get());
}

void Main::InitObjects() {
    WindowStateManager->Init();
    GameStateManager->Init();
    if (Code::Managers::SoundManager* sound = SoundManager.Get()) sound->Init();
    InitManagers();
    if (UIHelper* ui = MainUI.Get()) ui->Init();
    // Comes after InitManagers, because the speed is read from the settings manager, which has
    // been initialised by then.
    AppTiming->Init(BaseGameSpeed());
    // Set last: the walks dereference both state machines and AppTiming without null checks and
    // rely on this flag.
    _initialised = true;
}

float Main::BaseGameSpeed() const {
    if (!settingsManager) return 1.f;
    const float speed = settingsManager->BaseGameSpeed();
    // Tested as > 0 so that NaN fails along with zero and negative values and ends at speed 1.
    if (speed > 0.f) return speed;
    engine::Log::Error("Main: the settings' base game speed " + std::to_string(speed) +
                       " would stop the game; it runs at speed 1");
    return 1.f;
}

// This order is also that of the frame, pause, resume and quit walks, as InitManager appends to
// the list they use. tutorialManager is not in it and gets none of them.
void Main::InitManagers() {
    InitManager(*settingsManager);
    InitManager(*currencyManager);
    InitManager(*unlockManager);
    InitManager(*unitManager);
    InitManager(*rewardManager);
    InitManager(*stageManager);
    InitManager(*popUpManager);
    InitManager(*itemManager);
    InitManager(*altarManager);
    InitManager(*idleRewardManager);
    InitManager(*dungeonManager);
    InitManager(*heroManager);
    InitManager(*talentManager);
}

void Main::InitManager(Code::Managers::BaseManager& manager) {
    // The manager is listed only after Init returns, so the walks and OnQuit do not meet one that
    // is still uninitialised.
    manager.Init();
    managers.push_back(&manager);
}

// Works through Instance, not through a given object. With no Main or no runner it logs an error
// and returns an empty handle, and the routine is not started.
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
    // Until start-up has finished the state machines may not exist, so the step is dropped.
    if (!_initialised) return;
    switch (walk) {
        case Walk::Update:
            // Each walk keeps one order: page machine, windows, battle host, managers. A manager
            // therefore runs after the pages and the battle have done the same step.
            GameStateManager->OnUpdate();
            WindowStateManager->OnUpdate();
            break;
        case Walk::FixedUpdate:
            GameStateManager->OnFixedUpdate();
            WindowStateManager->OnFixedUpdate();
            break;
        case Walk::LateUpdate:
            GameStateManager->OnLateUpdate();
            WindowStateManager->OnLateUpdate();
            break;
    }
    // Looked up anew on each walk, because the reference can be empty; the walk then goes straight
    // on to the managers.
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

// Has no guard of its own: both callers check _initialised first. Focus loss and pause both lead
// here, so the handlers can be called twice in a row when the platform reports both; the same
// holds for ResumeWalk.
void Main::PauseWalk() {
    GameStateManager->OnAppPause();
    WindowStateManager->OnAppPause();
    AppTiming->OnAppPaused();
    for (size_t i = 0; i < managers.size(); ++i) managers[i]->OnAppPaused();
}

void Main::ResumeWalk() {
    GameStateManager->OnAppResume();
    WindowStateManager->OnAppResume();
    AppTiming->ResumeGame(0);
    for (size_t i = 0; i < managers.size(); ++i) managers[i]->OnAppResumed();
}

void Main::OnFocusChanged(bool hasFocus) {
    engine::Log::Info(std::string("On App ") + (hasFocus ? "Got focus" : "Lost focus"));
    // Published before the guard, so listeners hear of focus changes during start-up too.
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
        // 0 is reported when the game quits before the stage manager is made.
        int32_t lastWaveID = stageManager ? stageManager->LastFinishedWaveID() : 0;
        // Raised before AppTiming quits and the managers get OnDestroy, so receivers can still use
        // them.
        EventBus->Raise(Code::Events::OnGameExit(sessionLenght, lastWaveID));
    }
    if (AppTiming) AppTiming->QuitGame();
    // Only notifies the managers, in initialisation order; it does not delete them. The list is
    // empty when start-up stopped before InitManagers.
    for (size_t i = 0; i < managers.size(); ++i) managers[i]->OnDestroy();
}

}  // namespace Code::Core
