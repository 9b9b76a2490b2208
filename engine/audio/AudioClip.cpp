/*
 * Fixes a clip's length once, at construction, from its samples or from a given duration.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels > 0 ? channels : 1),
      frequency_(frequency > 0 ? frequency : kFrequency) {
    // Counts frames, not samples: 88200 samples in two channels at 44100 Hz last 1 second.
    length_ = static_cast<double>(samples_.size() / static_cast<size_t>(channels_)) / frequency_;
}

AudioClip::AudioClip(std::string name, double lengthSeconds)
    : name_(std::move(name)), length_(lengthSeconds > 0.0 ? lengthSeconds : 0.0) {}

}  // namespace engine
