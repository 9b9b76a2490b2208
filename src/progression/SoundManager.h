#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationCurve.h"
#include "src/core/Notification.h"
#include "src/data/collections/SoundClipsCollection.h"

namespace Code::Managers {

// The music source's and the effect sources' player. Callers never hold it: they raise the
// static requests below, which reach the bound player or nobody. Effects come from a fixed pool
// of sources with a limit of simultaneous sources and a minimum spacing per sound kind; the
// two mute flags live in the preference store.
class SoundManager : public engine::Component {
public:
    using SoundClipType = Code::Data::GameplayData::SoundClipType;

    static constexpr const char* MusicMutedKey = "MusicMuted";
    static constexpr const char* SfxMutedKey = "SfxMuted";

    // The sources of one sound kind that are in use, and when the kind last started.
    struct SoundPlayback {
        std::vector<engine::Ref<engine::AudioSource>> sources;
        double lastPlayed = 0.0;
    };

    // The bound player; empty before Init and once it is gone.
    static engine::Ref<SoundManager> Instance;

    // Plays an effect; the optional factor scales the row's volume.
    static Code::Core::Notification<SoundClipType, std::optional<float>> OnPlaySound;
    static Code::Core::Notification<SoundClipType> OnPlayBackgroundMusic;
    // Fades out and stops every source of a kind over the given seconds of game time.
    static Code::Core::Notification<SoundClipType, float> OnStopSpecificSFX;
    static Code::Core::Notification<> OnStopBackgroundMusic;
    // Stops every looping effect and hands its source back to the free pool.
    static Code::Core::Notification<> OnClearSFX;

    static bool MusicMuted;
    static bool SfxMuted;

    // Scene set-up: the sources, the clip table and the tuning.
    engine::Ref<engine::AudioSource> backgroundSource;
    std::vector<engine::Ref<engine::AudioSource>> availableSFXPool;
    std::vector<engine::Ref<engine::AudioSource>> usedSFXPool;
    SoundClipsCollection _collection;
    int32_t limitPerType = 5;
    float delayPerSoundType = 0.2f;
    engine::AnimationCurve volumeAttenuationCurve = engine::AnimationCurve::EaseInOut(0.f, 1.f, 1.f, 0.f);
    // Set-up references the player keeps but does not read: the scene's music and effect source
    // holders, the effects group and the source count it was laid out for.
    engine::Ref<engine::SceneObject> BGSources;
    engine::Ref<engine::SceneObject> SFXSources;
    engine::AudioGroup* SFXMixer = nullptr;
    int32_t maxAudioSources = 20;
    // Tells whether a window is open; looping effects are silent while it answers true. Set by
    // whoever builds the player (the first scene asks the window machine); unset, no window is
    // open.
    std::function<bool()> isWindowOpen;

    ~SoundManager() override;

    // Binds this player: the clip index, the stored mute flags and the five request handlers.
    void Init();

    // Flip a flag and store both.
    static void MuteSfx();
    static void MuteMusic();
    // Mutes both without storing; ResetSoundsToPlayerSettings reads the stored flags back.
    static void MuteForLoadingScreen();
    static void ResetSoundsToPlayerSettings();

    void OnFrame() override;
    void OnDestroyed() override;

    double TotalElapsed() const { return totalElapsed; }
    const std::map<SoundClipType, SoundPlayback>& UsedSounds() const { return usedSounds; }

private:
    struct CachedSound {
        engine::Ref<engine::AudioSource> source;
        const SoundData* row = nullptr;
    };

    static void LoadMuteFlags();
    static void SaveMuteFlags();

    void PlayBackgroundMusic(SoundClipType type);
    void StopBackgroundMusic();
    void PlaySound(SoundClipType type, std::optional<float> factor);
    void StopSpecificSFX(SoundClipType type, float fadeDuration);
    void ClearSFX();
    void ReleaseSource(const engine::Ref<engine::AudioSource>& source);
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float fadeDuration, uint64_t use);
    bool WindowOpen() const;

    const SoundData* FindCached(const engine::Ref<engine::AudioSource>& source) const;
    void SetCached(const engine::Ref<engine::AudioSource>& source, const SoundData* row, bool replace);
    void RemoveCached(const engine::Ref<engine::AudioSource>& source);
    uint64_t UseOf(const engine::Ref<engine::AudioSource>& source) const;
    bool IsUsed(const engine::Ref<engine::AudioSource>& source) const;
    void Unbind();

    double totalElapsed = 0.0;
    std::map<SoundClipType, SoundPlayback> usedSounds;
    std::vector<CachedSound> cachedSoundData;
    // How many times each source was taken from the free pool, so a fade never touches a source
    // that was released and taken again by another sound.
    std::vector<std::pair<engine::Ref<engine::AudioSource>, uint64_t>> sourceUses;
    uint64_t nextUse = 0;
    bool bound = false;
    uint64_t playId = 0, musicId = 0, stopTypeId = 0, stopMusicId = 0, clearId = 0;
};

}  // namespace Code::Managers
