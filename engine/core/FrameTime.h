#pragma once

#include <cstdint>

namespace engine {

// Frame timing of the current engine.
class FrameTime {
public:
    // Seconds of game time this frame took (unscaled delta times the time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    // Throws std::invalid_argument for a negative or non-finite scale.
    static void SetTimeScale(float scale);
    // Length of a fixed step in game time; no fixed step runs while it is 0 or the scale is 0.
    static float FixedDeltaTime();
    // Throws std::invalid_argument for a negative or non-finite step.
    static void SetFixedDeltaTime(float seconds);
    // Game seconds since the engine started, and real seconds.
    static double SinceStart();
    static double UnscaledSinceStart();
    // Number of the frame in progress; 0 before the first frame.
    static int64_t FrameCount();
    // Frames per second the windowed loop paces itself to; 0 or less runs unpaced.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // The most fixed steps one frame runs; the rest of a long frame's time is dropped.
    static int MaxFixedStepsPerFrame();
    static void SetMaxFixedStepsPerFrame(int steps);
    // The longest real frame time counted (longer frames count as this long).
    static float MaxDeltaTime();
    static void SetMaxDeltaTime(float seconds);
};

}  // namespace engine
