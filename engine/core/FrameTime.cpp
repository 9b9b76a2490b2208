#include "engine/core/FrameTime.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/EngineAccess.h"
#include "engine/core/EngineClock.h"

namespace engine {

namespace {
EngineClock& C() { return detail::EngineAccess::ClockOf(Engine::Get()); }
}  // namespace

float FrameTime::DeltaTime() { return C().Delta(); }
float FrameTime::UnscaledDeltaTime() { return C().UnscaledDelta(); }
float FrameTime::TimeScale() { return C().TimeScale(); }

void FrameTime::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.f)
        throw std::invalid_argument(fmt::format("SetTimeScale: {} is not a time scale (0 or more)", scale));
    C().SetTimeScale(scale);
}

float FrameTime::FixedDeltaTime() { return C().FixedDelta(); }

void FrameTime::SetFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.f)
        throw std::invalid_argument(fmt::format("SetFixedDeltaTime: {} is not a step length (0 or more)", seconds));
    C().SetFixedDelta(seconds);
}

double FrameTime::SinceStart() { return C().ScaledNow(); }
double FrameTime::UnscaledSinceStart() { return C().UnscaledNow(); }
int64_t FrameTime::FrameCount() { return C().Frame(); }
int FrameTime::TargetFrameRate() { return C().TargetFrameRate(); }
void FrameTime::SetTargetFrameRate(int framesPerSecond) { C().SetTargetFrameRate(framesPerSecond); }
int FrameTime::MaxFixedStepsPerFrame() { return C().MaxFixedSteps(); }

void FrameTime::SetMaxFixedStepsPerFrame(int steps) {
    if (steps < 1) throw std::invalid_argument(fmt::format("SetMaxFixedStepsPerFrame: {} is below 1", steps));
    C().SetMaxFixedSteps(steps);
}

float FrameTime::MaxDeltaTime() { return C().MaxDelta(); }

void FrameTime::SetMaxDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.f)
        throw std::invalid_argument(fmt::format("SetMaxDeltaTime: {} is not a positive length", seconds));
    C().SetMaxDelta(seconds);
}

}  // namespace engine
