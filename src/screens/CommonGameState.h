#pragma once

#include "engine/core/Ref.h"
#include "src/screens/BaseGameState.h"

namespace Code::StateManagement {

// A page with a view of class T: the view attaches itself while its scene lives; the page uses
// it only between its entry and its exit.
template <class T>
class CommonGameState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    engine::Ref<T> Controller;

    void SetController(engine::Component* controller) override {
        T* view = dynamic_cast<T*>(controller);
        Controller = engine::Ref<T>(view);
    }
    void ClearController() override { Controller.Reset(); }
    void SetDependencies() override {}
    void OnEnter(BaseGameState* previousState, const Payload& data) override {}
    void OnExit(BaseGameState* nextState, const Payload& data) override {}
};

}  // namespace Code::StateManagement
