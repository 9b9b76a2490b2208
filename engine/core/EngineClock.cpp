/*
 * Turns each frame's length into scaled and unscaled time and splits the scaled part into fixed
 * steps. Advance has to run before BeginFixedSteps, which adds the new delta to the accumulator
 * that FixedStepDue tests and EndFixedStep drains.
 */
#include "engine/core/EngineClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

EngineClock::EngineClock(EngineMode mode) : mode_(mode), lastRealFrame_(std::chrono::steady_clock::now()) {}

void EngineClock::Advance(double unscaledDeltaSeconds) {
    ++frame_;
    double d = std::isfinite(unscaledDeltaSeconds) ? std::max(0.0, unscaledDeltaSeconds) : 0.0;
    d = std::min(d, static_cast<double>(maxDelta_));
    unscaledDelta_ = static_cast<float>(d);
    delta_ = unscaledDelta_ * timeScale_;
    unscaledNow_ += d;
    scaledNow_ += d * timeScale_;
}

double EngineClock::TakeRealElapsed(double firstFrame) {
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - lastRealFrame_).count();
    lastRealFrame_ = now;
    return frame_ == 0 ? firstFrame : elapsed;
}

void EngineClock::BeginFixedSteps() {
    fixedStepsTaken_ = 0;
    fixedStepping_ = fixedDelta_ > 0.f && timeScale_ > 0.f;
    if (!fixedStepping_) {
        fixedAccumulator_ = 0.0;
        return;
    }
    fixedAccumulator_ += delta_;
}

bool EngineClock::FixedStepDue() {
    if (!fixedStepping_) return false;
    if (!(fixedDelta_ > 0.f && fixedAccumulator_ + kEngineTimeEpsilon >= fixedDelta_)) return false;
    // With a fixed delta of 0.02 and a limit of 8, a 0.3 s frame runs 8 steps and the remaining
    // 0.14 s is cleared, so no backlog carries into the next frame.
    if (fixedStepsTaken_ == maxFixedSteps_) {
        fixedAccumulator_ = 0.0;
        return false;
    }
    return true;
}

void EngineClock::EndFixedStep() {
    fixedAccumulator_ -= fixedDelta_;
    ++fixedStepsTaken_;
}

}  // namespace engine
