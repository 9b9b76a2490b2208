#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// What sound sources play through: a real device or silence. Each source owns one channel.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool IsSilent() const = 0;
    // Makes room for channels 0 .. count - 1.
    virtual void ReserveChannels(int count) = 0;
    virtual void Play(int channel, const std::shared_ptr<AudioClip>& clip, float pitch, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    // Reads a sound file; null when it cannot be read.
    virtual std::shared_ptr<AudioClip> LoadFile(const std::string& name, const std::string& path) = 0;
};

}  // namespace engine
