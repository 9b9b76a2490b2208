#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"
#include "src/core/IRoutineRunner.h"
#include "src/core/Notification.h"
#include "src/screens/BaseGameState.h"
#include "src/widgets/IGameActionHandler.h"

#include "src/progression/UnlockMetaFeature.h"

namespace Code::StateManagement {

// The page machine: each page owns a scene, loaded by name in single mode between the old page's
// exit and the new page's entry. The new page is current from the start of the load, its entry
// runs once the scene is active and its view attached, and every change asked for while a scene
// loads is refused. The machine made last takes the presses of the game action buttons.
class GameStateManager : public GameStateMachine, public IGameActionHandler {
public:
    // Raised first for every game action.
    inline static Code::Core::Notification<Code::StateManagement::GameAction, const Payload&> GameAction;

    engine::Scene CurrentScene;
    Code::Core::IRoutineRunner* RoutineRunner;
    // Set while a scene loads.
    std::shared_ptr<engine::SceneLoadOperation> SceneLoadingOperation;
    std::map<Code::Managers::UnlockMetaFeature, GameStateType> unlockedFeatureStates;

    explicit GameStateManager(Code::Core::IRoutineRunner& routineRunner);
    ~GameStateManager() override;

    // The machine of the running game: Main's, else the last one made (tools and tests).
    static GameStateManager* Active();
    // Toggles the debug menu of the interface root.
    static void ToggleDebugMenu();

    void SetupStates() override;
    void Init() override;

    using GameStateMachine::ChangeState;
    bool ChangeState(BaseGameState* state, const Payload& data = {}) override;

    // The entry point of game actions: the notification, then the current page.
    void HandleGameAction(Code::StateManagement::GameAction action, const Payload& data = {}) override;
    // Opens the page of a newly unlocked feature, when it has one.
    void TryChangeState(Code::Managers::UnlockMetaFeature metaFeature);

    bool IsLoading() const { return SceneLoadingOperation != nullptr; }

protected:
    void StartChangingState(BaseGameState* state, const Payload& data) override;
    void OnStateHasChanged(const Payload& data) override;
    // Tells the layers below the pages that a page was left, and which page is current.
    void AnnounceExit(BaseGameState* left) override;
    void AnnounceChange(BaseGameState* current) override;

private:
    void LoadScene(const std::string& sceneName, std::function<void()> onLoadFinished);
    static engine::Routine AsyncLoad(std::weak_ptr<GameStateManager*> self, std::string sceneName,
                                     std::function<void()> onLoadCallback);

    // Read by the load routine, which may outlive the machine.
    std::shared_ptr<GameStateManager*> self_;
};

}  // namespace Code::StateManagement
