#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    Engine* e = Engine::Current();
    return id != 0 && e && e->State().IsRoutineRunning(id);
}

namespace detail {

int64_t CurrentFrameForRoutines() {
    Engine* e = Engine::Current();
    return e ? e->State().frame : 0;
}

double ScaledNowForRoutines() {
    Engine* e = Engine::Current();
    return e ? e->State().scaledNow : 0.0;
}

double UnscaledNowForRoutines() {
    Engine* e = Engine::Current();
    return e ? e->State().unscaledNow : 0.0;
}

}  // namespace detail

}  // namespace engine
