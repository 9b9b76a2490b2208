/*
 * Connects routine handles and awaiters to the current engine, looking up its scheduler and clock
 * on each call so that they store no engine pointer. With no current engine a handle reads as not
 * running, and the frame and both times are 0.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/EngineClock.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    Engine* e = Engine::Current();
    return id != 0 && e && detail::EngineAccess::RoutinesOf(*e).IsRunning(id);
}

namespace detail {

int64_t CurrentFrameForRoutines() {
    Engine* e = Engine::Current();
    return e ? detail::EngineAccess::ClockOf(*e).Frame() : 0;
}

double ScaledNowForRoutines() {
    Engine* e = Engine::Current();
    return e ? detail::EngineAccess::ClockOf(*e).ScaledNow() : 0.0;
}

double UnscaledNowForRoutines() {
    Engine* e = Engine::Current();
    return e ? detail::EngineAccess::ClockOf(*e).UnscaledNow() : 0.0;
}

}  // namespace detail

}  // namespace engine
