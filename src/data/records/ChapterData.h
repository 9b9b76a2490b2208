#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"

namespace Code::Data::GameplayData {

// One chapter of the campaign and its stages.
struct ChapterData {
    int32_t id = 0;
    int32_t progress = 0;
    std::string name;
    // Stage ids.
    std::vector<int32_t> stages;
};

inline void from_json(const Json& j, ChapterData& r) {
    RecordReader::Fields(j, "id", r.id, "progress", r.progress, "name", r.name, "stages", r.stages);
}

}  // namespace Code::Data::GameplayData
