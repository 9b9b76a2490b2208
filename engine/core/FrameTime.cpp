#include "engine/core/FrameTime.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"

namespace engine {

namespace {
EngineState& S() { return Engine::Get().State(); }
}  // namespace

float FrameTime::DeltaTime() { return S().delta; }
float FrameTime::UnscaledDeltaTime() { return S().unscaledDelta; }
float FrameTime::TimeScale() { return S().timeScale; }

void FrameTime::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.f)
        throw std::invalid_argument(fmt::format("SetTimeScale: {} is not a time scale (0 or more)", scale));
    S().timeScale = scale;
}

float FrameTime::FixedDeltaTime() { return S().fixedDelta; }

void FrameTime::SetFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.f)
        throw std::invalid_argument(fmt::format("SetFixedDeltaTime: {} is not a step length (0 or more)", seconds));
    S().fixedDelta = seconds;
}

double FrameTime::SinceStart() { return S().scaledNow; }
double FrameTime::UnscaledSinceStart() { return S().unscaledNow; }
int64_t FrameTime::FrameCount() { return S().frame; }
int FrameTime::TargetFrameRate() { return S().targetFrameRate; }
void FrameTime::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }
int FrameTime::MaxFixedStepsPerFrame() { return S().maxFixedSteps; }

void FrameTime::SetMaxFixedStepsPerFrame(int steps) {
    if (steps < 1) throw std::invalid_argument(fmt::format("SetMaxFixedStepsPerFrame: {} is below 1", steps));
    S().maxFixedSteps = steps;
}

float FrameTime::MaxDeltaTime() { return S().maxDelta; }

void FrameTime::SetMaxDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.f)
        throw std::invalid_argument(fmt::format("SetMaxDeltaTime: {} is not a positive length", seconds));
    S().maxDelta = seconds;
}

}  // namespace engine
