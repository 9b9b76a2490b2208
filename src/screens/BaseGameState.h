#pragma once

#include <string>

#include "engine/core/Component.h"
#include "src/core/GameStateType.h"
#include "src/screens/BaseStateManager.h"
#include "src/widgets/GameAction.h"

namespace Code::StateManagement {

class BaseGameState;
class GameStateManager;

using GameStateMachine = BaseStateManager<BaseGameState, GameStateType, GameAction>;

// A page of the game: a state of the page machine that owns a scene and the view in it. Every
// page takes the debug menu action; pages that listen to the bus subscribe on entry and
// unsubscribe on exit.
class BaseGameState : public GameStateMachine::BaseState {
public:
    explicit BaseGameState(GameStateManager& stateManager);

    virtual std::string SceneName() const = 0;
    // Stores the page's view when it is of the page's view class, else none.
    virtual void SetController(engine::Component* controller) = 0;
    virtual void SetDependencies() = 0;
    virtual void ClearController() = 0;
    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}

    void OnAction(GameAction action, const Payload& data) override;

    // Whether this visit's entry has run (an action can reach a page whose scene still loads).
    bool IsEntered() const { return entered_; }

protected:
    // Shows or hides the interface root's bottom tab bar, when there is one.
    static void ShowBottomPanel(bool shown);

    // Kept by the page machine around entry and exit.
    friend class GameStateManager;
    bool entered_ = false;
};

}  // namespace Code::StateManagement
