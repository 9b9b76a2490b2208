#include "engine/platform/Clock.h"

#include <time.h>

#include <chrono>

namespace engine {

namespace {

struct ClockState {
    std::optional<DateTime> fixedUtc;
    TimeSpan offset;
    std::optional<TimeSpan> localOffset;
};

ClockState& State() {
    static ClockState state;
    return state;
}

DateTime RealUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime::FromTicks(DateTime::UnixEpochTicks + ticks);
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The system zone's offset from UTC at a UTC moment.
TimeSpan SystemOffsetAt(DateTime utc) {
    const time_t seconds =
        static_cast<time_t>(FloorDiv(utc.Ticks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    tm local{};
    if (!localtime_r(&seconds, &local)) return TimeSpan();
    return TimeSpan::FromTicks(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

// Conversions near the ends of the calendar stop at its first or last moment.
DateTime AddClamped(DateTime moment, TimeSpan span) {
    const int64_t ticks = moment.Ticks() + span.Ticks();
    if (ticks < 0) return DateTime::MinValue();
    if (ticks > DateTime::MaxTicks) return DateTime::MaxValue();
    return DateTime::FromTicks(ticks);
}

}  // namespace

DateTime Clock::UtcNow() {
    const auto& state = State();
    if (state.fixedUtc) return *state.fixedUtc;
    return AddClamped(RealUtcNow(), state.offset);
}

DateTime Clock::Now() { return ToLocal(UtcNow()); }

DateTime Clock::ToLocal(DateTime utc) {
    const auto& state = State();
    const TimeSpan offset = state.localOffset ? *state.localOffset : SystemOffsetAt(utc);
    return AddClamped(utc, offset);
}

DateTime Clock::ToUtc(DateTime local) {
    const auto& state = State();
    if (state.localOffset) return AddClamped(local, -*state.localOffset);
    // The offset is looked up at a first guess of the UTC moment, then once more at the
    // corrected guess, which settles moments near a daylight-saving change.
    const DateTime guess = AddClamped(local, -SystemOffsetAt(local));
    return AddClamped(local, -SystemOffsetAt(guess));
}

void Clock::SetFixedUtc(DateTime utc) { State().fixedUtc = utc; }

void Clock::SetOffset(TimeSpan offset) {
    State().fixedUtc.reset();
    State().offset = offset;
}

void Clock::Advance(TimeSpan span) {
    auto& state = State();
    if (state.fixedUtc) {
        state.fixedUtc = AddClamped(*state.fixedUtc, span);
    } else {
        state.offset += span;
    }
}

void Clock::SetLocalOffset(TimeSpan offset) { State().localOffset = offset; }

void Clock::UseSystemTimeZone() { State().localOffset.reset(); }

void Clock::Reset() { State() = ClockState{}; }

}  // namespace engine
