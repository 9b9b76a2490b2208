#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Engine.h"

namespace engine {

// Delays arrive as floats; a wait ends when the clock is this close to its end.
inline constexpr double kEngineTimeEpsilon = 1e-6;

// The engine's clock: frame count, scaled and unscaled time, the fixed-step accumulator and
// the pacing settings that FrameTime reads and changes.
class EngineClock {
public:
    explicit EngineClock(EngineMode mode);

    EngineMode Mode() const { return mode_; }
    int64_t Frame() const { return frame_; }
    double UnscaledNow() const { return unscaledNow_; }
    double ScaledNow() const { return scaledNow_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    float Delta() const { return delta_; }

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float FixedDelta() const { return fixedDelta_; }
    void SetFixedDelta(float seconds) { fixedDelta_ = seconds; }
    float MaxDelta() const { return maxDelta_; }
    void SetMaxDelta(float seconds) { maxDelta_ = seconds; }
    int MaxFixedSteps() const { return maxFixedSteps_; }
    void SetMaxFixedSteps(int steps) { maxFixedSteps_ = steps; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // Starts a frame that lasted the given real seconds (capped, never negative).
    void Advance(double unscaledDeltaSeconds);
    // Real seconds since the last real-clock frame (the first frame counts as the given default);
    // marks now as that frame.
    double TakeRealElapsed(double firstFrame);
    void MarkRealFrame() { lastRealFrame_ = std::chrono::steady_clock::now(); }

    // The fixed steps of this frame: BeginFixedSteps, then while FixedStepDue run a step and
    // EndFixedStep. Past the most steps a frame allows, the rest of the frame's time is dropped.
    void BeginFixedSteps();
    bool FixedStepDue();
    void EndFixedStep();

private:
    EngineMode mode_;
    int64_t frame_ = 0;
    double unscaledNow_ = 0.0;
    double scaledNow_ = 0.0;
    float unscaledDelta_ = 0.f;
    float delta_ = 0.f;
    float timeScale_ = 1.f;
    float fixedDelta_ = 0.02f;
    float maxDelta_ = 1.f / 3.f;
    int maxFixedSteps_ = 8;
    int targetFrameRate_ = 60;
    double fixedAccumulator_ = 0.0;
    bool fixedStepping_ = false;
    int fixedStepsTaken_ = 0;
    std::chrono::steady_clock::time_point lastRealFrame_;
};

}  // namespace engine
