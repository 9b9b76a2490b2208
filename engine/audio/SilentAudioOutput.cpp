/*
 * Gives clips a duration without keeping samples, so code that waits for a sound's length can work
 * with no device. LoadFile picks the reader by file ending: OggLength parses the bytes itself, and
 * other files go through SDL's WAV loader.
 */
#include "engine/audio/SilentAudioOutput.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

// The size test comes first because the subtraction would wrap round for a text shorter than the
// tail.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

double SilentAudioOutput::OggLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return -1.0;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The identification header: packet type 1, "vorbis", version (4 bytes), channels (1), rate (4).
    static const unsigned char kId[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    uint32_t rate = 0;
    for (size_t i = 0; i + sizeof(kId) + 9 <= data.size(); ++i) {
        if (std::memcmp(&data[i], kId, sizeof(kId)) == 0) {
            const unsigned char* r = &data[i + sizeof(kId) + 5];
            // The rate is stored lowest byte first: bytes 68, 172, 0, 0 give 68 + 172 * 256 =
            // 44100.
            rate = r[0] | (r[1] << 8) | (r[2] << 16) | (static_cast<uint32_t>(r[3]) << 24);
            break;
        }
    }
    // Passing this check also means the header search matched, so data holds at least 16 bytes and
    // the backward scan can start 14 bytes from the end.
    if (rate == 0) return -1.0;
    // The granule position of the last page is the total number of samples per channel.
    for (size_t i = data.size() >= 14 ? data.size() - 14 : 0;; --i) {
        // The granule takes the eight bytes from offset 6, lowest first, so a page needs 14 bytes
        // from its "OggS" mark. A granule of 88200 at 44100 Hz is 2 seconds.
        if (data[i] == 'O' && data[i + 1] == 'g' && data[i + 2] == 'g' && data[i + 3] == 'S') {
            uint64_t granule = 0;
            for (int b = 7; b >= 0; --b) granule = (granule << 8) | data[i + 6 + b];
            return static_cast<double>(granule) / rate;
        }
        if (i == 0) break;
    }
    return -1.0;
}

std::shared_ptr<AudioClip> SilentAudioOutput::LoadFile(const std::string& name, const std::string& path) {
    if (EndsWith(path, ".ogg")) {
        double length = OggLength(path);
        return length >= 0.0 ? std::make_shared<AudioClip>(name, length) : nullptr;
    }
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &bytes)) return nullptr;
    const int frameBytes = (SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * (wavFormat.channels > 0 ? wavFormat.channels : 1);
    // For 16-bit stereo a frame is 4 bytes, so 176400 bytes at 44100 Hz last 1 second. A format
    // without a usable rate or frame size gives length 0 rather than a division by zero.
    const double length = wavFormat.freq > 0 && frameBytes > 0 ? static_cast<double>(bytes / frameBytes) / wavFormat.freq : 0.0;
    SDL_FreeWAV(buffer);
    return std::make_shared<AudioClip>(name, length);
}

}  // namespace engine
