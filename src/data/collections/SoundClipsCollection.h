#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/data/collections/SoundData.h"

namespace Code::Managers {

// The sound player's clip table: music, interface and effect rows, and the index from sound
// kind to row that InitSounds builds. It travels with the sound player in the first scene.
class SoundClipsCollection {
public:
    using SoundClipType = Code::Data::GameplayData::SoundClipType;
    using ClipLoader = std::function<std::shared_ptr<engine::AudioClip>(const std::string&)>;

    // Where the first scene finds its clip table among the data assets.
    static constexpr const char* AssetPath = "Data/SO/SoundClipsCollection";
    // The table's three lists in the file, music first, then interface and effect sounds.
    static constexpr const char* ListNames[] = {"BackgroundSoundClips", "UISoundClips", "EffectsSoundClips"};

    // Reads the table at path and gives each row its clip through loadClip; throws
    // engine::AssetError naming the path when the table is missing or a row does not read.
    static SoundClipsCollection Load(const ClipLoader& loadClip, const std::string& path = AssetPath);
    static SoundClipsCollection FromJson(const nlohmann::ordered_json& document, const std::string& source,
                                         const ClipLoader& loadClip);

    // Rebuilds the index from the three lists, music first; a kind already indexed keeps its
    // first row.
    void InitSounds();
    // The row that answers to type, or nullptr (logged).
    const SoundData* GetSoundData(SoundClipType type) const;

    std::vector<SoundData> BackgroundSoundClips;
    std::vector<SoundData> UISoundClips;
    std::vector<SoundData> EffectsSoundClips;

private:
    std::map<SoundClipType, const SoundData*> _audioClipMap;
};

}  // namespace Code::Managers
