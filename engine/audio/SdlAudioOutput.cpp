/*
 * Turns clips into sound on SDL_mixer channels and decodes sound files through the same mixer.
 * Open must succeed before an instance exists, and it starts with no channels, so ReserveChannels
 * has to run before Play has any effect. Play asks ChunkFor for a copy of the clip resampled to
 * the device rate and the wanted pitch, then hands that chunk to the mixer. The chunks stay in
 * chunks_ until the destructor frees them, because channels play straight from their buffers.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string* whyNot) {
    auto fail = [&](const std::string& why) {
        if (whyNot) *whyNot = why;
        return std::unique_ptr<SdlAudioOutput>();
    };
    const char* requested = SDL_getenv("SDL_AUDIODRIVER");
    // A driver named in the environment is turned down before SDL starts; the check after opening
    // catches the same drivers when SDL settles on one by itself.
    if (requested && (std::strcmp(requested, "dummy") == 0 || std::strcmp(requested, "disk") == 0)) {
        return fail(std::string("audio driver ") + requested + " plays nothing");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio driver: ") + SDL_GetError());
    // No format changes allowed: SDL converts to the device, and every chunk stays 16-bit stereo.
    if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, 1024, nullptr, 0) != 0) {
        // The error text is copied before the subsystem shuts down, since later SDL calls may
        // replace it.
        std::string why = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0)) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::string("audio driver ") + driver + " plays nothing");
    }
    // Drops the channels SDL_mixer allocates by default, so the mixer's count agrees with
    // channels_, which starts at 0.
    Mix_AllocateChannels(0);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput());
}

SdlAudioOutput::~SdlAudioOutput() {
    // Channels stop first because they read from the chunks freed next, and the chunks go while
    // the mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::ReserveChannels(int count) {
    // The count only grows: a smaller request is ignored, as shrinking would cut off the sounds on
    // the channels removed.
    if (count > channels_) channels_ = Mix_AllocateChannels(count);
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
    // Pitch is rounded to hundredths, so 1.504 and 1.5 share step 150. Zero and negative pitches
    // become step 1, which keeps the division by advance below away from zero.
    const int step = std::max(1, static_cast<int>(std::lround(pitch * 100.0f)));
    auto key = std::make_pair(clip.get(), step);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk;

    const std::vector<int16_t>& in = clip->GetSamples();
    const int inChannels = clip->GetChannels();
    const size_t inFrames = in.size() / static_cast<size_t>(inChannels);
    if (inFrames == 0) return nullptr;
    // Source frames advanced per device frame.
    const double advance = (step / 100.0) * clip->GetFrequency() / kDeviceRate;
    // A clip of 22050 frames at 22050 Hz with step 150 gives advance 1.5 * 22050 / 44100 = 0.75,
    // so 29400 output frames. A very short clip still yields one frame.
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(inFrames / advance));
    const Uint32 bytes = static_cast<Uint32>(outFrames * kDeviceChannels * sizeof(int16_t));
    auto* out = static_cast<int16_t*>(SDL_malloc(bytes));
    if (!out) return nullptr;
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = i * advance;
        // Blends the two source frames around the position: with advance 0.75, output frame 1
        // takes a quarter of frame 0 and three quarters of frame 1. Both indexes stop at the last
        // frame, so the end holds its sample instead of reading past it.
        const size_t a = std::min(static_cast<size_t>(at), inFrames - 1);
        const size_t b = std::min(a + 1, inFrames - 1);
        const double f = at - static_cast<double>(a);
        for (int c = 0; c < kDeviceChannels; ++c) {
            // A mono clip feeds its one channel to both sides; channels past the second are not
            // used.
            const int src = std::min(c, inChannels - 1);
            const double va = in[a * inChannels + src];
            const double vb = in[b * inChannels + src];
            out[i * kDeviceChannels + c] = static_cast<int16_t>(std::lround(va + (vb - va) * f));
        }
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), bytes);
    if (!chunk) {
        SDL_free(out);
        return nullptr;
    }
    chunk->allocated = 1;  // the mixer frees the buffer with the chunk
    // Keeping the clip beside its chunk stops its address from being reused by another clip, which
    // would then match this key.
    chunks_[key] = {clip, chunk};
    return chunk;
}

void SdlAudioOutput::Play(int channel, const std::shared_ptr<AudioClip>& clip, float pitch, bool loop, float volume) {
    if (channel < 0 || channel >= channels_ || !clip) return;
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return;
    // Comes after the chunk is ready, so a clip that cannot be prepared leaves the channel's
    // current sound playing.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudioOutput::Stop(int channel) {
    if (channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
}

void SdlAudioOutput::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < channels_) {
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

std::shared_ptr<AudioClip> SdlAudioOutput::LoadFile(const std::string& name, const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return nullptr;
    // The mixer has converted the file to the device format: 16-bit stereo at the device rate.
    const auto* data = reinterpret_cast<const int16_t*>(chunk->abuf);
    // alen counts bytes, hence the division. The samples are copied because the chunk's buffer
    // goes with Mix_FreeChunk.
    std::vector<int16_t> samples(data, data + chunk->alen / sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return std::make_shared<AudioClip>(name, std::move(samples), kDeviceChannels, kDeviceRate);
}

}  // namespace engine
