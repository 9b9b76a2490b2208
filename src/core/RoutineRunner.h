#pragma once

#include "engine/core/Component.h"
#include "src/core/IRoutineRunner.h"

namespace Code::Core {

// Scene component of the first scene that runs timed routines for plain objects (scene loads of
// the game-state machine, pop-up spacing). Its routines stop when it is destroyed.
class RoutineRunner : public engine::Component, public IRoutineRunner {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return engine::Component::StartRoutine(std::move(routine));
    }
};

}  // namespace Code::Core
