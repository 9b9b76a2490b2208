#pragma once

#include <vector>

#include "src/screens/BaseStateManager.h"
#include "src/widgets/WindowAction.h"
#include "src/screens/WindowStateType.h"

namespace Code::StateManagement {

class BaseWindowState;
class BaseWindowStateController;
class WindowStateManager;

using WindowStateMachine = BaseStateManager<BaseWindowState, WindowStateType, WindowAction>;

// A modal window: a state of the window machine. Every window closes itself on Exit.
class BaseWindowState : public WindowStateMachine::BaseState {
public:
    explicit BaseWindowState(WindowStateManager& stateManager);

    virtual void SetDependencies() = 0;
    // The window's view while it is open, or nullptr.
    virtual BaseWindowStateController* View() const { return nullptr; }
    void OnAction(WindowAction action, const Payload& data) override;
};

}  // namespace Code::StateManagement
