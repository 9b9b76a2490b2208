#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace engine {

// How the audio system looks for a sound device.
enum class AudioMode : int32_t {
    Auto = 0,    // SDL_mixer on the default device, silence when none opens
    Silent = 1,  // never opens a device (headless runs)
};

// The game's sound: one music source, the effect sources the host makes for the sound player,
// the effects group, and the clips by name. Clips come from "Audio/<name>.wav" or
// "Audio/<name>.ogg" under the assets folder when such a file exists, and are synthesised from
// the name otherwise. Timing follows the clock it is given (the engine's unscaled time).
class AudioSystem {
public:
    // The current engine's audio (the form Engine::Extension makes): silent in headless mode,
    // a device when one opens in windowed mode, on the engine's unscaled clock, updated each frame.
    AudioSystem();
    AudioSystem(std::function<double()> unscaledClock, AudioMode mode = AudioMode::Auto,
                std::string assetsDir = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when no sound device is in use.
    bool IsSilent() const { return output_->IsSilent(); }
    // Why no device was opened, for the log; empty with a device.
    const std::string& SilenceReason() const { return silenceReason_; }

    // The audio of the current engine.
    static AudioSystem& Get();

    // The clip for a name, loaded or synthesised once and shared afterwards.
    std::shared_ptr<AudioClip> GetClip(const std::string& name);

    Ref<AudioSource> GetMusicSource() const { return Ref<AudioSource>(music_.get()); }
    // A new source routed to the effects group, owned by this system until DestroySource.
    Ref<AudioSource> CreateEffectSource();
    void DestroySource(const Ref<AudioSource>& source);
    AudioGroup& GetEffectsGroup() { return effects_; }

    // Once per frame: ends one-shots whose time has passed and applies group volume changes.
    void Update();

    double Now() const { return clock_ ? clock_() : 0.0; }
    AudioOutput& Output() { return *output_; }

private:
    std::function<double()> clock_;
    std::string assetsDir_;
    std::string silenceReason_;
    std::unique_ptr<AudioOutput> output_;
    AudioGroup effects_{"Effects"};
    float appliedEffectsVolume_ = 1.0f;
    std::unique_ptr<AudioSource> music_;
    std::vector<std::unique_ptr<AudioSource>> effectSources_;
    std::vector<int> freeChannels_;
    int nextChannel_ = 0;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
    // The engine's frame hook while this system belongs to an engine.
    std::shared_ptr<void> frameHook_;
};

}  // namespace engine
