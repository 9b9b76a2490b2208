/*
 * Assembles the smallest running game a battle needs and passes the test's commands to it. The
 * constructor only creates the engine, the scene objects and the entry component; start-up goes on
 * when frames run. After that, battles start and end through events on the bus, and pause and quit
 * go through the engine.
 */
#include "tests/support/HeadlessGame.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "src/app/GameMain.h"
#include "src/battle/IBattleFlowServices.h"
#include "src/battle/MainGameplaySystem.h"
#include "src/core/RoutineRunner.h"
#include "src/core/events/ApplicationEvents.h"

namespace testsupport {

namespace {

// The entry component's own start-up short of the first page, with or without the managers.
// Every hook of the entry component a test build takes part in is here.
class HeadlessMain : public Code::App::GameMain {
public:
    // Set after the component has been added, so it has to be in place before the two manager
    // hooks below read it.
    bool withManagers = false;

protected:
    void CreateManagers() override {
        if (withManagers) GameMain::CreateManagers();
    }
    void InitManagers() override {
        if (withManagers) GameMain::InitManagers();
    }
    // Left empty so that start-up stops before a page opens.
    void EnterFirstPage() override {}
};

}  // namespace

HeadlessGame::HeadlessGame() : HeadlessGame(Options{}) {}

HeadlessGame::HeadlessGame(Options options) : options_(std::move(options)) {
    engine_ = std::make_unique<engine::Engine>(engine::EngineMode::Headless);
    // Services, scene and camera are all in place before the entry component is created.
    if (options_.flow) Code::Systems::BattleFlow::SetServices(options_.flow);
    if (options_.emptyGameplayScene) engine::Scenes::Register("Gameplay", [](engine::Scene) {});
    if (options_.cameraSize) {
        engine::SceneObject* cameraObject = engine::CreateObject("MainCamera");
        cameraObject->SetTag(engine::Camera::kMainTag);
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = *options_.cameraSize;
    }
    engine::SceneObject* object = engine::CreateObject("Main");
    auto* runner = object->AddComponent<Code::Core::RoutineRunner>();
    auto* main = object->AddComponent<HeadlessMain>();
    main->withManagers = options_.managers;
    main->RoutineRunner = engine::Ref<Code::Core::RoutineRunner>(runner);
    main_ = main;
}

HeadlessGame::~HeadlessGame() {
    // The engine goes first, so objects still being destroyed find the flow services set.
    engine_.reset();
    if (options_.flow) Code::Systems::BattleFlow::SetServices(nullptr);
}

void HeadlessGame::SetBattleHost(Code::Systems::MainGameplaySystem* host) {
    main_->MainGameplaySystem = engine::Ref<Code::Systems::MainGameplaySystem>(host);
}

void HeadlessGame::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->RunFrame();
}

// Goes through the bus, so at least one frame must have run. The number is cast to the state type
// unchecked.
void HeadlessGame::StartBattle(int32_t state) {
    Bus().Raise(Code::Events::OnGameplayStarted(static_cast<Code::Events::GameStateType>(state)));
}

void HeadlessGame::FinishBattle() { Bus().Raise(Code::Events::OnGameplayFinished()); }

void HeadlessGame::PauseAndQuit() {
    // Pause is reported before quit, so pause handlers run while the game is still up.
    engine_->NotifyPauseChanged(true);
    engine_->NotifyQuit();
}

}  // namespace testsupport
