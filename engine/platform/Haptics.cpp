/*
 * Keeps haptic requests in one shared state, where Play updates a bounded list and the counts that
 * Recorded and Count read.
 */
#include "engine/platform/Haptics.h"

namespace engine {

namespace {

struct HapticsState {
    std::deque<HapticPreset> recorded;
    // Indexed by the preset's number, so a new preset needs a larger array to be counted.
    uint64_t counts[2] = {0, 0};
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

void Haptics::Play(HapticPreset preset) {
    auto& state = State();
    const auto index = static_cast<size_t>(preset);
    // A value outside the array is still listed but not counted, and Count gives 0 for it.
    if (index < std::size(state.counts)) ++state.counts[index];
    state.recorded.push_back(preset);
    if (state.recorded.size() > MaxRecorded) state.recorded.pop_front();
}

const std::deque<HapticPreset>& Haptics::Recorded() { return State().recorded; }

uint64_t Haptics::Count(HapticPreset preset) {
    const auto index = static_cast<size_t>(preset);
    return index < std::size(State().counts) ? State().counts[index] : 0;
}

void Haptics::Clear() { State() = HapticsState{}; }

}  // namespace engine
