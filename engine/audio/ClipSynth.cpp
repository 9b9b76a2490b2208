/*
 * Makes a short sound from a name alone, with the same samples for the same name and length. The
 * name's hash picks the kind, pitch, decay and, unless one is given, the length, and it seeds the
 * noise. Generate then writes mono 16-bit samples, each shaped by an envelope.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

uint32_t HashName(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// A tiny generator of our own so the sound of a name never depends on the standard library.
struct NoiseSource {
    // Must not start at 0: shifts and xors would keep it there and Next would return -1 for good,
    // which is why the seed is h | 1.
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

}  // namespace

std::shared_ptr<AudioClip> ClipSynth::Generate(const std::string& name, double lengthSeconds) {
    const uint32_t h = HashName(name);
    const int kind = static_cast<int>(h % 4u);
    // Hash-chosen lengths run from 0.12 to 0.72 s, as % 61 gives 0 to 60 hundredths.
    const double length = lengthSeconds > 0.0 ? lengthSeconds : 0.12 + ((h >> 8) % 61u) / 100.0;
    const double baseHz = 180.0 + ((h >> 16) % 900u);
    // Only kind 1 slides in pitch, ending at 0.35 to 1.25 times its base.
    const double endHz = kind == 1 ? baseHz * (0.35 + ((h >> 4) % 10u) / 10.0) : baseHz;
    const double decay = 2.0 + ((h >> 12) % 6u);

    const int rate = AudioClip::kFrequency;
    const size_t count = static_cast<size_t>(std::lround(length * rate));
    std::vector<int16_t> samples(count);
    NoiseSource noise{h | 1u};
    double phase = 0.0;
    const double attack = 0.005;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double u = t / length;
        const double hz = baseHz + (endHz - baseHz) * u;
        // Summed step by step, so a changing hz bends the tone without jumps in the wave.
        phase += 2.0 * 3.14159265358979 * hz / rate;
        const double tone = std::sin(phase);
        const double n = noise.Next();
        double value = 0.0;
        switch (kind) {
            case 0: value = tone; break;
            case 1: value = tone; break;
            case 2: value = n; break;
            default: value = 0.6 * tone + 0.4 * n; break;
        }
        // At decay 2 the level is still e^-2, about 0.135, at the end, so the tail fade below has
        // work to do.
        double envelope = std::exp(-decay * u);
        if (t < attack) envelope *= t / attack;
        // Fade the last few milliseconds so a loop or an end never clicks.
        const double tail = length - t;
        if (tail < attack) envelope *= std::max(0.0, tail / attack);
        // The factor 0.5 holds peaks near 16384, half of full scale.
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(value * envelope * 0.5, -1.0, 1.0) * 32767.0));
    }
    return std::make_shared<AudioClip>(name, std::move(samples), 1, rate);
}

}  // namespace engine
