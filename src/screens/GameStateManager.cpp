/*
 * Moves the game from page to page, loading a scene in between when the new page needs a different
 * one. ChangeState accepts or refuses the request and the base class runs the old page's exit;
 * StartChangingState then enters the new page at once or hands its entry to AsyncLoad as a
 * callback. SceneLoadingOperation acts as the lock shared by these steps: it is set when a load
 * begins and cleared just before the callback runs.
 */
#include "src/screens/GameStateManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "src/core/Main.h"
#include "src/core/PageNotifications.h"
#include "src/screens/debug/DebugMenu.h"
#include "src/progression/UnlockMetaFeature.h"
#include "src/screens/states/DungeonState.h"
#include "src/screens/states/DungeonsSelectionState.h"
#include "src/screens/states/GameplayState.h"
#include "src/screens/states/HeroState.h"
#include "src/screens/states/TalentsState.h"
#include "src/widgets/UIHelper.h"

namespace Code::StateManagement {

namespace {
// The machine made last, for running without an entry component.
GameStateManager* g_lastMade = nullptr;
// A load held at 0.9 progress is allowed to activate.
constexpr float kActivationProgress = 0.9f;
}  // namespace

GameStateManager::GameStateManager(Code::Core::IRoutineRunner& routineRunner)
    : self_(std::make_shared<GameStateManager*>(this)) {
    // The pages are built with a reference to a machine that is not finished: RoutineRunner is
    // still unset here, so a page constructor must not start a change.
    BuildStates();
    RoutineRunner = &routineRunner;
    g_lastMade = this;
    IGameActionHandler::SetCurrent(this);
}

// Nulling the shared slot tells a load routine still waiting that the machine is gone. The two
// globals are cleared only while they name this machine, so destroying an older one leaves a newer
// one registered.
GameStateManager::~GameStateManager() {
    *self_ = nullptr;
    if (g_lastMade == this) g_lastMade = nullptr;
    if (IGameActionHandler::Current() == this) IGameActionHandler::SetCurrent(nullptr);
}

GameStateManager* GameStateManager::Active() {
    if (Code::Core::Main* main = Code::Core::Main::Instance.Get())
        if (main->GameStateManager) return main->GameStateManager;
    return g_lastMade;
}

void GameStateManager::ToggleDebugMenu() {
    if (Code::Core::UIHelper* ui = Code::Core::UIHelper::Instance.Get())
        if (Code::DebugTools::DebugMenu* menu = ui->debugMenu.Get()) menu->ToggleDebugMenu();
}

void GameStateManager::SetupStates() {
    AddState(std::make_unique<GameplayState>(*this));
    AddState(std::make_unique<DungeonsSelectionState>(*this));
    AddState(std::make_unique<DungeonState>(*this));
    AddState(std::make_unique<HeroState>(*this));
    AddState(std::make_unique<TalentsState>(*this));
}

void GameStateManager::Init() {
    // Registration order: main page, dungeon selection, dungeon battle, heroes, talents.
    const GameStateType order[] = {GameStateType::MainGameplay, GameStateType::DungeonsSelection,
                                   GameStateType::Dungeons, GameStateType::Hero, GameStateType::Talents};
    for (GameStateType type : order)
        if (BaseGameState* state = GetState(type)) state->SetDependencies();
    using Code::Managers::UnlockMetaFeature;
    // The Dungeons feature leads to the selection page, not to the battle page that has the type
    // of the same name.
    unlockedFeatureStates = {{UnlockMetaFeature::Heroes, GameStateType::Hero},
                             {UnlockMetaFeature::Talents, GameStateType::Talents},
                             {UnlockMetaFeature::Dungeons, GameStateType::DungeonsSelection}};
}

bool GameStateManager::ChangeState(BaseGameState* state, const Payload& data) {
    if (SceneLoadingOperation) return false;
    BaseGameState* leaving = CurrentState;
    if (state == leaving) return false;
    // Both flags drop before the base class runs the exit, so IsEntered() is already false inside
    // the old page's OnExit and stays false for the new page throughout its scene load.
    if (leaving) leaving->entered_ = false;
    if (state) state->entered_ = false;
    return GameStateMachine::ChangeState(state, data);
}

void GameStateManager::StartChangingState(BaseGameState* state, const Payload& data) {
    std::string scene = state->SceneName();
    // A page with an empty scene name, or with the name of the current scene, is entered inside
    // the ChangeState call. With "A" current, a page naming "A" enters at once, while one naming
    // "B" waits for the load although ChangeState already returns true.
    if (!scene.empty() && scene != CurrentScene.GetName()) {
        // The payload is kept for the entry that follows the load.
        LoadScene(scene, [this, data] { GameStateMachine::StartChangingState(data); });
        return;
    }
    GameStateMachine::StartChangingState(data);
}

void GameStateManager::OnStateHasChanged(const Payload& data) {
    // Raised ahead of OnEnter, so code called from the entry itself already sees the page as
    // entered.
    if (CurrentState) CurrentState->entered_ = true;
    GameStateMachine::OnStateHasChanged(data);
}

void GameStateManager::AnnounceExit(BaseGameState*) { Code::Core::PageNotifications::OnPageExit.Publish(); }

void GameStateManager::AnnounceChange(BaseGameState* current) {
    Code::Core::PageNotifications::OnPageChanged.Publish(current ? std::optional<GameStateType>(current->Type)
                                                                 : std::nullopt);
}

void GameStateManager::HandleGameAction(Code::StateManagement::GameAction action, const Payload& data) {
    GameAction.Publish(action, data);
    // CurrentState is read after the listeners have run: if one of them changes the page, the new
    // page receives the action, even while its scene still loads.
    if (CurrentState) CurrentState->OnAction(action, data);
}

void GameStateManager::TryChangeState(Code::Managers::UnlockMetaFeature metaFeature) {
    auto it = unlockedFeatureStates.find(metaFeature);
    if (it != unlockedFeatureStates.end()) ChangeState(it->second);
}

void GameStateManager::LoadScene(const std::string& sceneName, std::function<void()> onLoadFinished) {
    RoutineRunner->StartRoutine(AsyncLoad(self_, sceneName, std::move(onLoadFinished)));
}

// Static and with its arguments taken by value, so the suspended routine owns its copies and
// reaches the machine only through the weak pointer.
engine::Routine GameStateManager::AsyncLoad(std::weak_ptr<GameStateManager*> self, std::string sceneName,
                                            std::function<void()> onLoadCallback) {
    auto machine = [&self]() -> GameStateManager* {
        auto s = self.lock();
        return s ? *s : nullptr;
    };
    std::shared_ptr<engine::SceneLoadOperation> operation = engine::Scenes::LoadAsync(sceneName);
    operation->SetAllowActivation(false);
    if (GameStateManager* m = machine()) m->SceneLoadingOperation = operation;
    while (!operation->IsDone()) {
        // Progress of 0.5 leaves activation held for another frame; 0.9 or more releases it, and
        // the loop goes on until the operation reports that it is done.
        if (operation->GetProgress() >= kActivationProgress) operation->SetAllowActivation(true);
        co_await engine::NextFrame{};
        // The machine can be destroyed during a wait, so it is looked up again after each one
        // instead of keeping a raw pointer across the suspension.
        if (!machine()) co_return;
    }
    GameStateManager* m = machine();
    if (!m) co_return;
    m->CurrentScene = engine::Scenes::GetSceneByName(sceneName);
    engine::Scenes::SetActiveScene(m->CurrentScene);
    // The lock must be released before the callback, which runs the page's OnEnter: an entry that
    // asks for another page would otherwise be refused by ChangeState.
    m->SceneLoadingOperation.reset();
    onLoadCallback();
}

}  // namespace Code::StateManagement
