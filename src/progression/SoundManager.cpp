/*
 * Plays music on one source and effects on a pool of sources, driven by static requests that Init
 * connects to the handlers. A started effect moves its source from the free pool to the used pool,
 * and ReleaseSource moves it back when the sound ends, is faded out or is cleared. Lookups for the
 * sounds of a kind, the table row and the use number of a source have to stay in step with those
 * pools. OnFrame advances the clock behind the spacing rule, sets the volumes again and collects
 * finished sources.
 */
#include "src/progression/SoundManager.h"

#include <algorithm>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/store/Prefs.h"

namespace Code::Managers {


engine::Ref<SoundManager> SoundManager::Instance;
Code::Core::Notification<SoundManager::SoundClipType, std::optional<float>> SoundManager::OnPlaySound;
Code::Core::Notification<SoundManager::SoundClipType> SoundManager::OnPlayBackgroundMusic;
Code::Core::Notification<SoundManager::SoundClipType, float> SoundManager::OnStopSpecificSFX;
Code::Core::Notification<> SoundManager::OnStopBackgroundMusic;
Code::Core::Notification<> SoundManager::OnClearSFX;
bool SoundManager::MusicMuted = false;
bool SoundManager::SfxMuted = false;

SoundManager::~SoundManager() { Unbind(); }

// Unbinding first lets Init run twice without each request being handled twice.
void SoundManager::Init() {
    Unbind();
    Instance = engine::Ref<SoundManager>(this);
    _collection.InitSounds();
    LoadMuteFlags();
    playId = OnPlaySound.Subscribe([this](SoundClipType type, std::optional<float> factor) { PlaySound(type, factor); });
    musicId = OnPlayBackgroundMusic.Subscribe([this](SoundClipType type) { PlayBackgroundMusic(type); });
    stopMusicId = OnStopBackgroundMusic.Subscribe([this] { StopBackgroundMusic(); });
    stopTypeId = OnStopSpecificSFX.Subscribe([this](SoundClipType type, float fade) { StopSpecificSFX(type, fade); });
    clearId = OnClearSFX.Subscribe([this] { ClearSFX(); });
    bound = true;
}

void SoundManager::OnDestroyed() { Unbind(); }

// Both OnDestroyed and the destructor come here; the bound flag makes the second call do nothing.
// The handlers capture this, so they must be gone before the object is.
void SoundManager::Unbind() {
    if (!bound) return;
    OnPlaySound.Unsubscribe(playId);
    OnPlayBackgroundMusic.Unsubscribe(musicId);
    OnStopBackgroundMusic.Unsubscribe(stopMusicId);
    OnStopSpecificSFX.Unsubscribe(stopTypeId);
    OnClearSFX.Unsubscribe(clearId);
    bound = false;
    // Another player may have bound itself since, and its Instance must stay.
    if (Instance.Address() == this) Instance.Reset();
}

void SoundManager::LoadMuteFlags() {
    // Without a store the flags keep their present values.
    if (!engine::Prefs::HasCurrent()) return;
    const engine::Prefs& prefs = engine::Prefs::Current();
    MusicMuted = prefs.GetInt(MusicMutedKey, 0) == 1;
    SfxMuted = prefs.GetInt(SfxMutedKey, 0) == 1;
}

void SoundManager::SaveMuteFlags() {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt(MusicMutedKey, MusicMuted ? 1 : 0);
    prefs.SetInt(SfxMutedKey, SfxMuted ? 1 : 0);
    prefs.Flush();
}

void SoundManager::MuteSfx() {
    SfxMuted = !SfxMuted;
    SaveMuteFlags();
}

void SoundManager::MuteMusic() {
    MusicMuted = !MusicMuted;
    SaveMuteFlags();
}

void SoundManager::MuteForLoadingScreen() {
    MusicMuted = true;
    SfxMuted = true;
}

void SoundManager::ResetSoundsToPlayerSettings() { LoadMuteFlags(); }

bool SoundManager::WindowOpen() const { return isWindowOpen && isWindowOpen(); }

const SoundData* SoundManager::FindCached(const engine::Ref<engine::AudioSource>& source) const {
    for (const CachedSound& entry : cachedSoundData)
        if (entry.source == source) return entry.row;
    return nullptr;
}

// Music passes replace as true because its source is reused for track after track. Effects pass
// false, as ReleaseSource has already removed the row of their previous sound.
void SoundManager::SetCached(const engine::Ref<engine::AudioSource>& source, const SoundData* row, bool replace) {
    for (CachedSound& entry : cachedSoundData) {
        if (entry.source == source) {
            if (replace) entry.row = row;
            return;
        }
    }
    cachedSoundData.push_back({source, row});
}

void SoundManager::RemoveCached(const engine::Ref<engine::AudioSource>& source) {
    std::erase_if(cachedSoundData, [&](const CachedSound& entry) { return entry.source == source; });
}

// Use numbers start at 1, so 0 means the source was never taken.
uint64_t SoundManager::UseOf(const engine::Ref<engine::AudioSource>& source) const {
    for (const auto& [s, use] : sourceUses)
        if (s == source) return use;
    return 0;
}

bool SoundManager::IsUsed(const engine::Ref<engine::AudioSource>& source) const {
    return std::find(usedSFXPool.begin(), usedSFXPool.end(), source) != usedSFXPool.end();
}

void SoundManager::PlayBackgroundMusic(SoundClipType type) {
    const SoundData* row = _collection.GetSoundData(type);
    if (!row) return;
    engine::AudioSource* music = backgroundSource.Get();
    if (!music) return;
    // A playing track is not replaced: the music is stopped first.
    if ((music->GetClip() && music->GetClip() == row->clip) || music->IsPlaying()) return;
    music->Stop();
    music->SetClip(row->clip);
    // Muted music still plays at volume 0, so OnFrame can make it audible as soon as the flag is
    // cleared.
    music->SetVolume(MusicMuted ? 0.f : row->volume);
    music->SetLoop(row->isLooping);
    SetCached(backgroundSource, row, true);
    music->Play();
}

void SoundManager::StopBackgroundMusic() {
    engine::AudioSource* music = backgroundSource.Get();
    if (!music) return;
    music->Stop();
    // Clearing the clip matters: PlayBackgroundMusic refuses a clip the source already holds, so
    // the same track could not be started again.
    music->SetClip(nullptr);
    RemoveCached(backgroundSource);
}

void SoundManager::PlaySound(SoundClipType type, std::optional<float> factor) {
    if (SfxMuted) return;
    auto used = usedSounds.find(type);
    if (used != usedSounds.end()) {
        if (static_cast<int32_t>(used->second.sources.size()) == limitPerType) return;
        // With a spacing of 0.2 and a last start at 10.0, a request at 10.1 is dropped and one at
        // 10.3 goes on. The entry outlives its sources, so the spacing also holds after a short
        // sound has ended.
        if (used->second.lastPlayed + delayPerSoundType > totalElapsed) return;
    }
    // Sources that no longer exist are dropped from the free pool on the way.
    while (!availableSFXPool.empty() && !availableSFXPool.front()) availableSFXPool.erase(availableSFXPool.begin());
    if (availableSFXPool.empty()) return;
    engine::Ref<engine::AudioSource> sourceRef = availableSFXPool.front();
    availableSFXPool.erase(availableSFXPool.begin());
    usedSFXPool.push_back(sourceRef);
    bool counted = false;
    for (auto& [s, use] : sourceUses) {
        if (s == sourceRef) {
            use = ++nextUse;
            counted = true;
        }
    }
    // The counter is shared by all sources, so no two uses have the same number.
    if (!counted) sourceUses.emplace_back(sourceRef, ++nextUse);

    const SoundData* row = _collection.GetSoundData(type);
    if (!row || !row->clip) {
        // The source has already left the free pool and must go back. The kind's start time is not
        // touched, so a failed request does not delay the next one.
        ReleaseSource(sourceRef);
        return;
    }
    engine::AudioSource& source = *sourceRef;
    source.SetClip(row->clip);
    if (SfxMuted) {
        source.SetVolume(0.f);
    } else if (factor) {
        float volume = row->volume * *factor;
        source.SetVolume(volume);
        engine::Log::Info("SoundManager: {} will be playing with {} valume", engine::EnumToName(type), volume);
    } else {
        source.SetVolume(row->volume);
    }
    SetCached(sourceRef, row, false);
    source.SetPitch(row->minPitch != row->maxPitch ? engine::Random::Range(row->minPitch, row->maxPitch) : 1.f);
    source.SetPriority(row->priority);
    if (used != usedSounds.end()) {
        used->second.lastPlayed = totalElapsed;
        used->second.sources.push_back(sourceRef);
    } else {
        usedSounds.emplace(type, SoundPlayback{{sourceRef}, totalElapsed});
    }
    source.SetLoop(row->isLooping);
    source.Play();
}

// Pass a separate Ref, not a reference to an element of usedSFXPool: the erase below shifts that
// pool while the argument is still needed.
void SoundManager::ReleaseSource(const engine::Ref<engine::AudioSource>& source) {
    if (std::find(availableSFXPool.begin(), availableSFXPool.end(), source) == availableSFXPool.end())
        availableSFXPool.push_back(source);
    std::erase(usedSFXPool, source);
    RemoveCached(source);
    for (auto& [type, playback] : usedSounds) {
        auto it = std::find(playback.sources.begin(), playback.sources.end(), source);
        if (it != playback.sources.end()) {
            playback.sources.erase(it);
            break;
        }
    }
}

void SoundManager::StopSpecificSFX(SoundClipType type, float fadeDuration) {
    auto used = usedSounds.find(type);
    if (used == usedSounds.end()) return;
    // Copied because the entry is erased next. With the entry gone, the limit and spacing for this
    // kind start afresh while the old sources fade.
    std::vector<engine::Ref<engine::AudioSource>> sources = used->second.sources;
    usedSounds.erase(used);
    for (const auto& source : sources) StartRoutine(FadeOut(source, fadeDuration, UseOf(source)));
}

// Source is taken by value because the routine can outlive the caller's list. From volume 0.8 over
// 2 seconds, the step at 0.5 seconds sets 0.6; a duration of 0 skips the loop and stops at once.
engine::Routine SoundManager::FadeOut(engine::Ref<engine::AudioSource> source, float fadeDuration, uint64_t use) {
    // The fade belongs to this one use of the source: once the source was released and taken
    // again, the new sound is left alone.
    auto stillOurs = [this, source, use] { return source && IsUsed(source) && UseOf(source) == use; };
    if (!stillOurs()) co_return;
    const float start = source->GetVolume();
    float elapsed = 0.f;
    while (elapsed < fadeDuration) {
        source->SetVolume(start + (0.f - start) * std::min(1.f, elapsed / fadeDuration));
        co_await engine::NextFrame{};
        // The source may have been released or reused during the wait, so ownership is checked
        // again before it is touched.
        if (!stillOurs()) co_return;
        elapsed += engine::FrameTime::DeltaTime();
    }
    source->Stop();
    // The starting volume is put back so the source does not return to the pool silent.
    source->SetVolume(start);
    ReleaseSource(source);
}

void SoundManager::ClearSFX() {
    for (size_t i = 0; i < usedSFXPool.size();) {
        engine::AudioSource* source = usedSFXPool[i].Get();
        if (source && source->GetLoop() && source->IsPlaying()) {
            source->Stop();
            // Releasing removes this element and the next one slides into its place, so the index
            // stays put.
            ReleaseSource(engine::Ref<engine::AudioSource>(usedSFXPool[i]));
            continue;
        }
        ++i;
    }
}

void SoundManager::OnFrame() {
    // Unscaled time keeps the spacing between sounds independent of the game's speed.
    totalElapsed += engine::FrameTime::UnscaledDeltaTime();

    if (const SoundData* row = FindCached(backgroundSource))
        if (engine::AudioSource* music = backgroundSource.Get()) music->SetVolume(MusicMuted ? 0.f : row->volume);

    // Volumes return to the row's value before the curve is applied below, so the damping does not
    // build up: 0.8 with a curve value of 0.5 gives 0.4 on each frame, not 0.4 and then 0.2.
    for (const auto& sourceRef : usedSFXPool) {
        const SoundData* row = FindCached(sourceRef);
        engine::AudioSource* source = sourceRef.Get();
        if (row && source) source->SetVolume(SfxMuted ? 0.f : row->volume);
    }

    for (size_t i = 0; i < usedSFXPool.size();) {
        engine::AudioSource* source = usedSFXPool[i].Get();
        if (!source) {
            ++i;
            continue;
        }
        if (!source->IsPlaying()) {
            ReleaseSource(engine::Ref<engine::AudioSource>(usedSFXPool[i]));
            continue;
        }
        // Loops have no end to fade towards, and the length test prevents a division by zero.
        if (!source->GetLoop() && source->GetClip() && source->GetClip()->GetLength() > 0.0) {
            float position = static_cast<float>(source->GetTime() / source->GetClip()->GetLength());
            float attenuation = std::clamp(volumeAttenuationCurve.Evaluate(position), 0.f, 1.f);
            source->SetVolume(source->GetVolume() * attenuation);
        }
        ++i;
    }

    // Runs last, since the volume pass above would make the loops audible again. They keep playing
    // at volume 0 and return once the window closes.
    if (WindowOpen()) {
        for (const auto& sourceRef : usedSFXPool)
            if (engine::AudioSource* source = sourceRef.Get(); source && source->GetLoop()) source->SetVolume(0.f);
    }
}

}  // namespace Code::Managers
