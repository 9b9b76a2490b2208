#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {

class AudioGroup;
class AudioSystem;

// One voice: plays a clip at a volume and pitch, once or looping. Its playing state and play
// position follow the engine's unscaled clock, the same with a sound device and in silence: a
// one-shot ends when its clip's length divided by its pitch has passed (pitch 2 ends in half the
// clip's length), a loop plays until stopped. Made and owned by the AudioSystem.
class AudioSource : public Object {
public:
    AudioSource(AudioSystem& system, int channel, AudioGroup* group);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& GetClip() const { return clip_; }
    // Changing the clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float GetVolume() const { return volume_; }
    void SetVolume(float volume);
    float GetPitch() const { return pitch_; }
    // A pitch change while playing keeps the play position and changes the remaining time; a
    // sound device hears the new pitch from the next Play.
    void SetPitch(float pitch);
    // Kept for callers that rank their sources (0 highest, 256 lowest); every source owns its
    // own channel, so no source ever takes another's.
    int GetPriority() const { return priority_; }
    void SetPriority(int priority);
    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Starts the clip from its beginning; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying();
    // Play position in seconds of the clip; 0 when not playing.
    double GetTime();

    AudioGroup* GetGroup() const { return group_; }
    int GetChannel() const { return channel_; }
    // The volume the output applies: own volume times the group's.
    float OutputVolume() const;
    // Pushes the output volume to the channel (after a group volume change).
    void RefreshVolume();

private:
    // Ends a one-shot whose time has run out.
    void CheckEnd();
    double Elapsed() const;

    AudioSystem& system_;
    int channel_;
    AudioGroup* group_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    int priority_ = 128;
    bool loop_ = false;
    bool playing_ = false;
    // Unscaled time at which the clip would have been at position 0 at the current pitch.
    double startTime_ = 0.0;
};

}  // namespace engine
