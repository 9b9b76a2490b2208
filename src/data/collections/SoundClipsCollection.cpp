/*
 * Turns a JSON clip table into three lists of sound rows and answers lookups by sound kind. Load
 * fetches the document and hands it to FromJson, which fills each list through ReadRows and
 * attaches clips with the caller's loader. Lookups use an index that loading leaves empty, so
 * InitSounds has to run before GetSoundData can find a row.
 */
#include "src/data/collections/SoundClipsCollection.h"

#include "engine/assets/DataAssets.h"
#include "engine/core/Log.h"
#include "src/data/json/RecordReader.h"

namespace Code::Managers {

namespace RecordReader = Code::Data::GameplayData::RecordReader;
using Code::Data::GameplayData::Json;

namespace {

// Leaves clip unset, since the row holds just its name; ReadRows fills it in afterwards.
SoundData ReadRow(const Json& row) {
    if (!row.is_object()) throw Code::Data::GameplayData::RecordError("expected an object");
    SoundData data;
    RecordReader::Fields(row, "clip", data.clipName, "clipTypes", data.clipTypes, "category", data.category,
                         "volume", data.volume, "priority", data.priority, "isLooping", data.isLooping,
                         "minPitch", data.minPitch, "maxPitch", data.maxPitch);
    return data;
}

void ReadRows(const Json& doc, const char* name, std::vector<SoundData>& out,
              const SoundClipsCollection::ClipLoader& loadClip) {
    auto it = doc.find(name);
    // A missing or null list counts as empty, while a value of another type is an error.
    if (it == doc.end() || it->is_null()) return;
    if (!it->is_array()) RecordReader::Fail(name, "expected a list");
    for (size_t i = 0; i < it->size(); ++i) {
        SoundData row;
        try {
            row = ReadRow((*it)[i]);
        } catch (const Code::Data::GameplayData::RecordError& e) {
            // The index is zero-based, so a bad third interface row is reported as
            // UISoundClips[2].
            RecordReader::Rethrow(std::string(name) + "[" + std::to_string(i) + "]", e);
        }
        // Without a loader or a clip name the row is still kept, with a null clip.
        if (loadClip && !row.clipName.empty()) row.clip = loadClip(row.clipName);
        out.push_back(std::move(row));
    }
}

}  // namespace

SoundClipsCollection SoundClipsCollection::Load(const ClipLoader& loadClip, const std::string& path) {
    return FromJson(engine::DataAssets::Load(path), path, loadClip);
}

SoundClipsCollection SoundClipsCollection::FromJson(const Json& document, const std::string& source,
                                                    const ClipLoader& loadClip) {
    SoundClipsCollection collection;
    RecordReader::ReadDocument(document, source, [&](const Json& doc) {
        ReadRows(doc, ListNames[0], collection.BackgroundSoundClips, loadClip);
        ReadRows(doc, ListNames[1], collection.UISoundClips, loadClip);
        ReadRows(doc, ListNames[2], collection.EffectsSoundClips, loadClip);
    });
    return collection;
}

// The index points into the three lists, so run this again after rows are added or removed or the
// collection is copied.
void SoundClipsCollection::InitSounds() {
    _audioClipMap.clear();
    size_t rows = 0;
    for (const std::vector<SoundData>* list : {&BackgroundSoundClips, &UISoundClips, &EffectsSoundClips}) {
        for (const SoundData& row : *list) {
            ++rows;
            for (SoundClipType type : row.clipTypes) _audioClipMap.emplace(type, &row);
        }
    }
    // Counts kinds against rows: one row with three new kinds logs 3 / 1.
    engine::Log::Info("SoundClipsCollection - Total {} / {} sound clips added.", _audioClipMap.size(), rows);
}

const SoundData* SoundClipsCollection::GetSoundData(SoundClipType type) const {
    auto it = _audioClipMap.find(type);
    if (it != _audioClipMap.end()) return it->second;
    engine::Log::Info("SoundClip - failed to get audio clip {}. Total {}",
                      engine::EnumToName(type), _audioClipMap.size());
    return nullptr;
}

}  // namespace Code::Managers
