#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace engine {

// The feedback presets the game asks for.
enum class HapticPreset : int32_t {
    LightImpact = 0,
    MediumImpact = 1,
};

// Haptic feedback. The desktop has no vibration device, so each request is recorded (the latest
// ones in order, and a count per preset) for tests and the debug tools to read.
class Haptics {
public:
    // How many of the latest requests the list keeps.
    static constexpr size_t MaxRecorded = 1024;

    static void Play(HapticPreset preset);
    static const std::deque<HapticPreset>& Recorded();
    // Requests of preset since the last Clear.
    static uint64_t Count(HapticPreset preset);
    static void Clear();
};

}  // namespace engine
