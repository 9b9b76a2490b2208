#pragma once

#include <chrono>

namespace Code::Core {

// A pausable accumulator of durations: time added while it is enabled counts, the rest is dropped.
class GameplayTimer {
public:
    using Duration = std::chrono::duration<double>;

    bool Enabled = true;
    Duration Time{0};

    GameplayTimer() = default;

    void ResetTimer() {
        Time = Duration{0};
        Enabled = true;
    }
    void TryUpdateTimer(Duration span) {
        if (Enabled) Time += span;
    }
    void SetTimerState(bool enable) { Enabled = enable; }
    void PauseTimer() { Enabled = false; }
    void ResumeTimer() { Enabled = true; }
};

}  // namespace Code::Core
