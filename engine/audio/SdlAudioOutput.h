#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

// Plays sources through SDL_mixer on the default sound device, 16-bit stereo at 44100 Hz.
// Pitch is applied by resampling the clip when it starts; resampled copies are kept per clip and
// pitch step (0.01) for the rest of the run.
class SdlAudioOutput : public AudioOutput {
public:
    // Opens the device; null when there is none (no sound card, no server, the dummy driver).
    static std::unique_ptr<SdlAudioOutput> Open(std::string* whyNot);
    ~SdlAudioOutput() override;

    bool IsSilent() const override { return false; }
    void ReserveChannels(int count) override;
    void Play(int channel, const std::shared_ptr<AudioClip>& clip, float pitch, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    std::shared_ptr<AudioClip> LoadFile(const std::string& name, const std::string& path) override;

private:
    SdlAudioOutput() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);

    struct CachedChunk {
        std::shared_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<std::pair<const AudioClip*, int>, CachedChunk> chunks_;
    int channels_ = 0;
};

}  // namespace engine
