#pragma once

#include "engine/core/Engine.h"

namespace engine::detail {

// The engine core's own way to the jobs of an engine instance; the rest of the program uses
// Engine and the static accessors (FrameTime, Input, Scenes, Templates).
struct EngineAccess {
    static EngineClock& ClockOf(Engine& e) { return *e.clock_; }
    static InputLatch& InputOf(Engine& e) { return *e.input_; }
    static RoutineScheduler& RoutinesOf(Engine& e) { return *e.routines_; }
    static DelayedCalls& CallsOf(Engine& e) { return *e.calls_; }
    static ObjectRegistry& ObjectsOf(Engine& e) { return *e.objects_; }
    static SceneLoader& ScenesOf(Engine& e) { return *e.scenes_; }
};

}  // namespace engine::detail
