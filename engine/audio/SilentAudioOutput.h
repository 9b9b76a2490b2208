#pragma once

#include "engine/audio/AudioOutput.h"

namespace engine {

// The output used without a sound device (headless runs, tests, machines without a sound card):
// it plays nothing, and reads sound files only far enough to know their lengths.
class SilentAudioOutput : public AudioOutput {
public:
    bool IsSilent() const override { return true; }
    void ReserveChannels(int) override {}
    void Play(int, const std::shared_ptr<AudioClip>&, float, bool, float) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    std::shared_ptr<AudioClip> LoadFile(const std::string& name, const std::string& path) override;

    // Length in seconds of an Ogg Vorbis file from its headers and last page; below 0 when unreadable.
    static double OggLength(const std::string& path);
};

}  // namespace engine
