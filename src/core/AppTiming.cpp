/*
 * Keeps the session, lifetime and playtime clocks and turns speed requests into the engine's time
 * scale. Requests go through Instance to ChangeSpeed, which applies them at once, starts an ease
 * or, during an application pause, stores them for ResumeGame. Playtime is added up in spans that
 * start at _playMark, and is saved with the lifetime start on pause and quit. Until Init has run,
 * nothing is counted or saved.
 */
#include "src/core/AppTiming.h"

#include <cmath>
#include <variant>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/store/Prefs.h"
#include "src/core/CompositeFormat.h"
#include "src/core/LocalTime.h"
#include "src/core/Saturating.h"

namespace Code::Core {

AppTiming* AppTiming::Instance = nullptr;
AppTiming::Duration AppTiming::Playtime{0};
float AppTiming::_cachedTimeScale = 1.0f;

namespace {

AppTiming::Duration Since(int64_t ticks) {
    return AppTiming::Duration(static_cast<double>(LocalTime::NowTicks() - ticks) / LocalTime::TicksPerSecond);
}

}  // namespace

AppTiming::AppTiming() { Instance = this; }

AppTiming::~AppTiming() {
    // The ease's setter captures this object, so it has to stop before the object goes.
    _timeScaleTween.Kill();
    // A newer object may have taken over Instance, which then stays as it is.
    if (Instance == this) Instance = nullptr;
}

void AppTiming::Init() { Init(1.0f); }

void AppTiming::Init(float baseGameSpeed) {
    _sessionStart = LocalTime::NowTicks();
    engine::Prefs& prefs = engine::Prefs::Current();

    _lifetimeStart = LocalTime::NowTicks();
    if (auto stored = prefs.Find(LifetimeKey)) {
        const std::string* text = std::get_if<std::string>(&*stored);
        std::optional<int64_t> parsed = text ? LocalTime::ParseText(*text) : std::nullopt;
        if (parsed) {
            _lifetimeStart = *parsed;
        } else {
            _keepStoredLifetime = true;
            engine::Log::Warning("AppTiming: the stored lifetime start does not read as a date; it is kept as it is");
        }
    }

    Playtime = Duration(0);
    if (auto stored = prefs.Find(PlaytimeKey)) {
        const int64_t* seconds = std::get_if<int64_t>(&*stored);
        if (seconds && *seconds >= 0) {
            Playtime = Duration(static_cast<double>(*seconds));
        } else if (seconds) {
            _keepStoredPlaytime = true;
            engine::Log::Warning("AppTiming: the stored playtime {} is below 0; it is kept as it is", *seconds);
        } else {
            _keepStoredPlaytime = true;
            engine::Log::Warning("AppTiming: the stored playtime is not a number of seconds; it is kept as it is");
        }
    }

    _cachedTimeScale = baseGameSpeed;
    _playing = true;
    _playMark = _sessionStart;
    _initialised = true;
    // Takes the resume path with duration 0, so the base speed stored in _cachedTimeScale above is
    // applied at once.
    Internal_ResumeGameSpeed(0);
}

AppTiming::Duration AppTiming::Lifetime() { return Instance ? Since(Instance->_lifetimeStart) : Duration(0); }

AppTiming::Duration AppTiming::SessionTime() {
    return Instance && Instance->_initialised ? Since(Instance->_sessionStart) : Duration(0);
}

AppTiming::Duration AppTiming::CurrentPlaytime() {
    if (!Instance || !Instance->_playing) return Playtime;
    Duration running = Since(Instance->_playMark);
    // If the clock was set back behind _playMark the span is negative and counts as 0, so the
    // result never drops below Playtime.
    return Playtime + (running.count() > 0 ? running : Duration(0));
}

void AppTiming::SetGameSpeed(float value, float duration) {
    if (Instance) Instance->Internal_SetGameSpeed(value, duration);
}

void AppTiming::PauseGameSpeed(float duration) {
    if (Instance) Instance->Internal_SetGameSpeed(0, duration);
}

// Returns to the base speed from Init, not to the speed before the pause: after SetGameSpeed(2, 0)
// and a pause, a base of 1 gives 1.
void AppTiming::ResumeGameSpeed(float duration) {
    if (Instance) Instance->Internal_ResumeGameSpeed(duration);
}

void AppTiming::Internal_SetGameSpeed(float value, float duration) {
    _timeScaleTween.Kill();
    engine::Log::Info(CompositeFormat::Format("AppTiming: SetGameSpeed value {0} duration {1}", {value, duration}));
    ChangeSpeed(value, duration);
}

void AppTiming::Internal_ResumeGameSpeed(float duration) {
    _timeScaleTween.Kill();
    engine::Log::Info(CompositeFormat::Format("AppTiming: ResumeGameSpeed target {0}", {_cachedTimeScale}));
    ChangeSpeed(_cachedTimeScale, duration);
}

void AppTiming::ChangeSpeed(float value, float duration) {
    if (_appPaused) {
        // The duration is dropped here; the ease back uses the one passed to ResumeGame.
        _speedAfterAppPause = value;
        return;
    }
    if (duration <= 0) {
        ApplyTimeScale(value);
        return;
    }
    // The ease starts from the engine's current scale and ignores it for its own timing; on scaled
    // time it could never leave a speed of 0.
    _timeScaleTween = engine::Tweens::To([] { return engine::FrameTime::TimeScale(); },
                                         [this](float v) { ApplyTimeScale(v); }, value, duration)
                          .SetIgnoreTimeScale();
    _easeTarget = value;
}

void AppTiming::ApplyTimeScale(float value) {
    engine::Log::Info(CompositeFormat::Format("AppTiming: ApplyTimeScale value {0}", {value}));
    // Speed-downs can ask for less than 0 (or for NaN); the game stands still instead.
    float scale = value > 0 && std::isfinite(value) ? value : 0.0f;
    engine::FrameTime::SetTimeScale(scale);
    // At scale 2 the step is 0.04 game seconds, which is still 0.02 real seconds, so the rate of
    // fixed steps per real second stays the same.
    engine::FrameTime::SetFixedDeltaTime(engine::FrameTime::TimeScale() * FixedStepAtSpeedOne);
}

void AppTiming::OnAppPaused() {
    if (_initialised && !_appPaused) {
        // A running ease is stopped here, so that nothing moves the speed during the pause, and
        // the resume goes on to where it was heading.
        _speedAfterAppPause = _timeScaleTween.IsPlaying() ? _easeTarget : engine::FrameTime::TimeScale();
        _timeScaleTween.Kill();
        _appPaused = true;
    }
    ApplyTimeScale(0);
    // Must come before _playing is cleared, because CountPlaytime adds nothing once it is false,
    // and before the save that writes the total.
    CountPlaytime();
    _playing = false;
    SaveClocks();
}

void AppTiming::ResumeGame(float duration) {
    if (_initialised && !_playing) {
        _playing = true;
        // The mark restarts here so that the time spent paused isn't counted as played.
        _playMark = LocalTime::NowTicks();
    }
    if (!_appPaused) return;
    // Cleared before ChangeSpeed, which would otherwise only store the speed again.
    _appPaused = false;
    _timeScaleTween.Kill();
    engine::Log::Info(CompositeFormat::Format("AppTiming: ResumeGame target {0}", {_speedAfterAppPause}));
    ChangeSpeed(_speedAfterAppPause, duration);
}

void AppTiming::QuitGame() {
    CountPlaytime();
    SaveClocks();
}

// Adds the time played since the last count; a second pause in a row adds nothing.
void AppTiming::CountPlaytime() {
    if (!_initialised || !_playing) return;
    int64_t now = LocalTime::NowTicks();
    if (now > _playMark) Playtime += Duration(static_cast<double>(now - _playMark) / LocalTime::TicksPerSecond);
    // The mark moves even when the clock went backwards, so counting goes on from the new time.
    _playMark = now;
}

void AppTiming::SaveClocks() {
    // Before Init the clocks hold nothing read from the store; writing would overwrite it.
    if (!_initialised) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    if (!_keepStoredLifetime) prefs.SetString(LifetimeKey, LocalTime::ToText(_lifetimeStart));
    // Whole seconds are stored, so 125.9 is saved as 125. Playtime itself keeps the fraction, so
    // repeated saves in one session don't add up losses.
    if (!_keepStoredPlaytime) prefs.SetInt(PlaytimeKey, Saturating::ToInt64(std::floor(Playtime.count())));
}

}  // namespace Code::Core
