/*
 * Tracks one voice by clock arithmetic instead of asking the device what it plays. Play stores a
 * start time, and elapsed time times pitch gives the position in the clip. A finished one-shot is
 * noticed only when IsPlaying or GetTime runs CheckEnd, so something must poll them. While
 * playing_ is set, clip_ is non-null, since Play refuses a null clip and SetClip stops first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
// Lowest pitch used for timing, so a pitch of 0 never divides by zero.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3.0f;
}  // namespace

AudioSource::AudioSource(AudioSystem& system, int channel, AudioGroup* group)
    : system_(system), channel_(channel), group_(group) {}

// A playing source still calls the output here, so the output must outlive it.
AudioSource::~AudioSource() {
    if (playing_) system_.Output().Stop(channel_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (playing_) RefreshVolume();
}

void AudioSource::SetPitch(float pitch) {
    const float next = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (playing_) {
        // Moves the start so that the position survives: 2 s in at pitch 1, switching to pitch 2
        // puts the start 1 s back, and 1 s * 2 is still 2 s.
        const double position = Elapsed() * pitch_;
        startTime_ = system_.Now() - position / next;
    }
    pitch_ = next;
}

void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }

void AudioSource::Play() {
    if (!clip_) return;
    startTime_ = system_.Now();
    playing_ = true;
    system_.Output().Play(channel_, clip_, pitch_, loop_, OutputVolume());
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    system_.Output().Stop(channel_);
}

double AudioSource::Elapsed() const { return std::max(0.0, system_.Now() - startTime_); }

void AudioSource::CheckEnd() {
    if (!playing_ || loop_) return;
    if (Elapsed() * pitch_ >= clip_->GetLength()) {
        playing_ = false;
        system_.Output().Stop(channel_);
    }
}

bool AudioSource::IsPlaying() {
    CheckEnd();
    return playing_;
}

double AudioSource::GetTime() {
    CheckEnd();
    if (!playing_) return 0.0;
    const double position = Elapsed() * pitch_;
    const double length = clip_->GetLength();
    // A loop's raw position keeps growing, so 5 s into a 2 s clip reads 1 s; a zero length is
    // caught because fmod by 0 gives NaN.
    if (loop_) return length > 0.0 ? std::fmod(position, length) : 0.0;
    return std::min(position, length);
}

float AudioSource::OutputVolume() const { return volume_ * (group_ ? group_->GetVolume() : 1.0f); }

void AudioSource::RefreshVolume() { system_.Output().SetVolume(channel_, OutputVolume()); }

}  // namespace engine
