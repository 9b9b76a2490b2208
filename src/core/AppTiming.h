#pragma once

#include <chrono>
#include <cstdint>

#include "engine/motion/Tween.h"

namespace Code::Core {

// The application's clocks (session, lifetime, playtime) and the one writer of the game speed:
// the engine's time scale and, following it, the fixed step.
class AppTiming {
public:
    using Duration = std::chrono::duration<double>;

    static AppTiming* Instance;
    static constexpr const char* LifetimeKey = "LifetimeKey";
    static constexpr const char* PlaytimeKey = "PlaytimeKey";
    // Seconds of one fixed step at game speed 1.
    static constexpr float FixedStepAtSpeedOne = 0.02f;

    // The playtime of every session, restored at start-up; grows by the time played.
    static Duration Playtime;

    AppTiming();
    ~AppTiming();
    AppTiming(const AppTiming&) = delete;
    AppTiming& operator=(const AppTiming&) = delete;

    // Starts the clocks and applies the base game speed, which Main reads from the settings
    // (speed 1 without an argument).
    void Init();
    void Init(float baseGameSpeed);

    static Duration Lifetime();
    static Duration SessionTime();
    // Playtime plus the time played since it was last brought up to date.
    static Duration CurrentPlaytime();

    // Speed changes; a duration of 0 or less acts at once, a longer one eases in real time.
    static void SetGameSpeed(float value, float duration);
    static void PauseGameSpeed(float duration);
    static void ResumeGameSpeed(float duration);
    // The base speed a resume returns to.
    static float GetCachedGameSpeed() { return _cachedTimeScale; }

    void Internal_SetGameSpeed(float value, float duration);
    void Internal_ResumeGameSpeed(float duration);
    // Writes the time scale (never below 0) and the fixed step that follows it.
    void ApplyTimeScale(float value);

    // Application pause (focus lost, or the device's pause): speed 0 at once, clocks saved. The
    // speed in force is kept for the resume: the toggle's 2x or 3x, or the 0 of a tutorial hold or
    // the open developer menu. A second pause in a row keeps what the first kept.
    void OnAppPaused();
    // Back from an application pause: the speed kept by the pause, with any speed change asked
    // for meanwhile. Without a pause before it, the speed is left alone.
    void ResumeGame(float duration);
    bool IsAppPaused() const { return _appPaused; }
    // Quit: clocks saved, speed untouched.
    void QuitGame();

private:
    void ChangeSpeed(float value, float duration);
    void CountPlaytime();
    void SaveClocks();

    static float _cachedTimeScale;

    int64_t _sessionStart = 0;
    int64_t _lifetimeStart = 0;
    engine::Tween _timeScaleTween;

    bool _initialised = false;
    // A stored lifetime or playtime that could not be read is kept as it is, never overwritten.
    bool _keepStoredLifetime = false;
    bool _keepStoredPlaytime = false;
    bool _playing = false;
    int64_t _playMark = 0;
    // Between an application pause and its resume the game stands still; speed changes asked
    // for then only move the speed the resume returns to.
    bool _appPaused = false;
    float _speedAfterAppPause = 1.0f;
    // Where the running ease ends, for a pause that stops it part-way.
    float _easeTarget = 1.0f;
};

}  // namespace Code::Core
