/*
 * Brings the game's long-lived objects up in stages: the state machines, then the managers, then
 * the links between them, then their initialisation. Ownership stays in the unique_ptr members,
 * while the similarly named pointers without the underscore are plain views that the other code
 * uses. The stages build on each other: connecting needs every manager and the window machine, and
 * initialising needs the connections.
 */
#include "src/app/GameMain.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "src/progression/AltarManager.h"
#include "src/progression/AnalyticsManager.h"
#include "src/progression/CurrencyManager.h"
#include "src/progression/DungeonManager.h"
#include "src/progression/HeroManager.h"
#include "src/progression/IdleRewardManager.h"
#include "src/progression/ItemManager.h"
#include "src/screens/PopUpManager.h"
#include "src/progression/RewardManager.h"
#include "src/progression/SettingsManager.h"
#include "src/progression/SoundManager.h"
#include "src/progression/StageManager.h"
#include "src/progression/TalentManager.h"
#include "src/progression/TutorialManager.h"
#include "src/progression/UnitManager.h"
#include "src/progression/UnlockManager.h"
#include "src/screens/GameStateManager.h"
#include "src/screens/WindowStateManager.h"
#include "src/widgets/UIHelper.h"

namespace Code::App {

namespace {

// Makes one object into its owner and returns it for the view that Main gives the others.
template <class T, class... Args>
T* Make(std::unique_ptr<T>& owner, Args&&... args) {
    // The returned pointer is valid only as long as the owner keeps this object; calling Make
    // again on the same owner destroys the earlier one and leaves old views dangling.
    owner = std::make_unique<T>(std::forward<Args>(args)...);
    return owner.get();
}

}  // namespace

// Defaulted here, where the manager headers are included, because unique_ptr members need complete
// types wherever they may be destroyed.
GameMain::GameMain() = default;

// The managers go first, then the analytics reporter, the clocks and the two machines, as they
// always went.
GameMain::~GameMain() {
    dungeonManager_.reset();
    talentManager_.reset();
    heroManager_.reset();
    popUpManager_.reset();
    idleRewardManager_.reset();
    altarManager_.reset();
    itemManager_.reset();
    tutorialManager_.reset();
    unlockManager_.reset();
    rewardManager_.reset();
    stageManager_.reset();
    unitManager_.reset();
    currencyManager_.reset();
    settingsManager_.reset();
    analyticsManager_.reset();
    // The members around this line would fall in the same order by themselves, in reverse of their
    // declaration. AppTiming is not declared in this class, so it needs this explicit step to go
    // between the reporter and the machines.
    AppTiming.reset();
    gameStateManager_.reset();
    windowStateManager_.reset();
}

void GameMain::CreateStateMachines() {
    WindowStateManager = Make(windowStateManager_);
    // Dereferences RoutineRunner, so the scene must have set that reference before this stage
    // runs.
    GameStateManager = Make(gameStateManager_, *RoutineRunner);
    WalkStateMachine(*gameStateManager_);
    WalkStateMachine(*windowStateManager_);
}

void GameMain::CreateManagers() {
    // Registers on the bus as it is made.
    if (EventBus) AnalyticsManager = Make(analyticsManager_, *EventBus);
    settingsManager = Make(settingsManager_);
    currencyManager = Make(currencyManager_);
    unitManager = Make(unitManager_);
    stageManager = Make(stageManager_);
    rewardManager = Make(rewardManager_);
    unlockManager = Make(unlockManager_);
    popUpManager = Make(popUpManager_);
    // Loads its flags as it is made.
    tutorialManager = Make(tutorialManager_);
    itemManager = Make(itemManager_);
    altarManager = Make(altarManager_);
    idleRewardManager = Make(idleRewardManager_);
    dungeonManager = Make(dungeonManager_);
    heroManager = Make(heroManager_);
    talentManager = Make(talentManager_);
    ConnectManagers();
}

// Setters are used because the managers need each other in circles: stage takes reward, reward
// takes unlock, and unlock takes stage. No order of construction could satisfy that.
void GameMain::ConnectManagers() {
    Code::Core::EventBus* bus = EventBus.get();
    currencyManager->SetDependencies(bus, settingsManager, heroManager);
    unitManager->SetDependencies(unlockManager);
    stageManager->SetDependencies(bus, rewardManager);
    rewardManager->SetDependencies(bus, currencyManager, unitManager, unlockManager);
    unlockManager->SetDependencies(stageManager);
    itemManager->SetDependencies(settingsManager, unitManager, unlockManager);
    altarManager->SetDependencies(bus, settingsManager, currencyManager, stageManager);
    idleRewardManager->SetDependencies(bus, settingsManager, currencyManager, stageManager, unlockManager);
    heroManager->SetDependencies(currencyManager, unitManager, unlockManager);
    popUpManager->SetDependencies(WindowStateManager, RoutineRunner.Get());
    talentManager->SetDependencies(currencyManager);
    dungeonManager->SetDependencies(bus, settingsManager, rewardManager);
}

void GameMain::InitStateMachines() {
    WindowStateManager->Init();
    GameStateManager->Init();
    if (Code::Managers::SoundManager* sound = SoundManager.Get()) sound->Init();
}

// Differs from the order of creation: unlock comes before unit and reward before stage, so those
// two find the manager they were given already initialised. The circles keep this from holding
// throughout, as unlock itself goes before the stage manager it holds.
void GameMain::InitManagers() {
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

void GameMain::InitInterface() {
    if (Code::Core::UIHelper* ui = MainUI.Get()) ui->Init();
}

float GameMain::BaseGameSpeed() const {
    // Covers a call made before CreateManagers has run.
    if (!settingsManager) return 1.f;
    const float speed = settingsManager->BaseGameSpeed();
    // Written as "greater than zero" so that NaN fails too: 1.5 is returned as it is, while 0, -1
    // and NaN are logged and replaced by 1.
    if (speed > 0.f) return speed;
    engine::Log::Error("Main: the settings' base game speed " + std::to_string(speed) +
                       " would stop the game; it runs at speed 1");
    return 1.f;
}

void GameMain::EnterFirstPage() { GameStateManager->ChangeState(Code::StateManagement::GameStateType::MainGameplay); }

// Answers 0 until the stage manager exists.
int32_t GameMain::LastFinishedWaveID() const { return stageManager ? stageManager->LastFinishedWaveID() : 0; }

}  // namespace Code::App
