#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: 16-bit samples at a fixed rate, interleaved when it has two channels.
// A clip whose samples could not be decoded in silent mode still knows its length.
class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency = kFrequency);
    // A clip known only by its length (a file that silence never needs to decode).
    AudioClip(std::string name, double lengthSeconds);

    const std::string& GetName() const { return name_; }
    // Length in seconds at pitch 1.
    double GetLength() const { return length_; }
    int GetChannels() const { return channels_; }
    int GetFrequency() const { return frequency_; }
    const std::vector<int16_t>& GetSamples() const { return samples_; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int channels_ = 1;
    int frequency_ = kFrequency;
    double length_ = 0.0;
};

}  // namespace engine
