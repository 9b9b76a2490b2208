/*
 * Owns the output, the sources and the clip cache, and hands out channel numbers. The constructor
 * settles on a device or silence, so later code has an output to call either way. Sources reach
 * back here for the clock and the output, while Update polls them to retire finished voices.
 */
#include "engine/audio/AudioSystem.h"

#include <filesystem>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"

#include "engine/assets/DataAssets.h"

namespace engine {

AudioSystem::AudioSystem(std::function<double()> unscaledClock, AudioMode mode, std::string assetsDir)
    : clock_(std::move(unscaledClock)), assetsDir_(std::move(assetsDir)) {
    if (mode == AudioMode::Auto) {
        output_ = SdlAudioOutput::Open(&silenceReason_);
    } else {
        silenceReason_ = "silent mode";
    }
    if (!output_) output_ = std::make_unique<SilentAudioOutput>();
    // Music takes channel 0, so effect sources start at 1.
    music_ = std::make_unique<AudioSource>(*this, nextChannel_++, nullptr);
    output_->ReserveChannels(nextChannel_);
}

AudioSystem::~AudioSystem() {
    // The hook is released before the things Update uses, and the sources go before the output
    // because a playing one stops its channel on it.
    frameHook_.reset();
    effectSources_.clear();
    music_.reset();
    output_.reset();
}

std::shared_ptr<AudioClip> AudioSystem::GetClip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    for (const char* extension : {".wav", ".ogg"}) {
        // Without a folder of its own the system reads sounds from the data assets' folder.
        const std::filesystem::path folder = assetsDir_.empty() ? DataAssets::Root() : std::filesystem::path(assetsDir_);
        std::filesystem::path path = folder / "Audio" / (name + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            clip = output_->LoadFile(name, path.string());
            // A .wav that fails to load still leaves the .ogg to try, and then the synthesiser.
            if (clip) break;
        }
    }
    if (!clip) clip = ClipSynth::Generate(name);
    // Generated clips are cached too, so a file added later is not picked up under a name already
    // asked for.
    clips_[name] = clip;
    return clip;
}

Ref<AudioSource> AudioSystem::CreateEffectSource() {
    int channel;
    if (!freeChannels_.empty()) {
        // Reuses the channel freed last: with 1 to 3 in use, destroying 2 makes the next source
        // take 2 instead of 4.
        channel = freeChannels_.back();
        freeChannels_.pop_back();
    } else {
        channel = nextChannel_++;
        output_->ReserveChannels(nextChannel_);
    }
    effectSources_.push_back(std::make_unique<AudioSource>(*this, channel, &effects_));
    return Ref<AudioSource>(effectSources_.back().get());
}

void AudioSystem::DestroySource(const Ref<AudioSource>& source) {
    AudioSource* target = source.Get();
    if (!target) return;
    for (auto it = effectSources_.begin(); it != effectSources_.end(); ++it) {
        if (it->get() == target) {
            // The channel is read before erase destroys the source. The music source is not in
            // this list, so passing it does nothing.
            freeChannels_.push_back(target->GetChannel());
            effectSources_.erase(it);
            return;
        }
    }
}

void AudioSystem::Update() {
    const bool groupChanged = effects_.GetVolume() != appliedEffectsVolume_;
    appliedEffectsVolume_ = effects_.GetVolume();
    // Called for its side effect of ending a finished track.
    music_->IsPlaying();
    for (auto& source : effectSources_) {
        // Idle sources need no push, as Play works out the volume afresh.
        if (source->IsPlaying() && groupChanged) source->RefreshVolume();
    }
}

}  // namespace engine
