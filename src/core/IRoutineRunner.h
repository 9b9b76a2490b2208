#pragma once

#include "engine/core/Routine.h"

namespace Code::Core {

// Something that can run a timed routine for an object that is not a scene component.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    // Starts the routine and returns its handle.
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
};

}  // namespace Code::Core
