#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Makes the placeholder sounds the game plays while it ships no sound files: short tones, sweeps
// and noise bursts chosen from the clip's name, so each name always sounds the same and two names
// rarely sound alike.
class ClipSynth {
public:
    // A mono clip for the name; lengthSeconds above 0 fixes its length, otherwise the name picks
    // one between 0.12 and 0.72 seconds.
    static std::shared_ptr<AudioClip> Generate(const std::string& name, double lengthSeconds = 0.0);
};

}  // namespace engine
