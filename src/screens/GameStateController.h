#pragma once

#include "src/screens/BaseGameStateController.h"
#include "src/screens/GameStateManager.h"

namespace Code::StateManagement {

// A page view of class T: when created it attaches itself to the page that is current then,
// and when destroyed it detaches from whatever page is current then.
template <class T>
class GameStateController : public BaseGameStateController {
public:
    void OnCreated() override {
        if (GameStateManager* machine = GameStateManager::Active())
            if (BaseGameState* state = machine->CurrentState) state->SetController(this);
    }
    void OnDestroyed() override {
        if (GameStateManager* machine = GameStateManager::Active())
            if (BaseGameState* state = machine->CurrentState) state->ClearController();
    }
};

}  // namespace Code::StateManagement
