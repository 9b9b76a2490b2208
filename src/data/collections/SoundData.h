#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "src/data/enums/SoundClipType.h"
#include "src/data/enums/SoundClipCategory.h"

namespace Code::Managers {

// One row of the clip table: a clip, the sound kinds it answers to and how it is played.
struct SoundData {
    // The clip's name in the clip table; the clip itself is looked up by this name.
    std::string clipName;
    std::shared_ptr<engine::AudioClip> clip;
    std::vector<Code::Data::GameplayData::SoundClipType> clipTypes;
    SoundClipCategory category = SoundClipCategory::Unassigned;
    float volume = 1.f;
    int32_t priority = 128;
    bool isLooping = false;
    float minPitch = 1.f;
    float maxPitch = 1.f;
};

}  // namespace Code::Managers
