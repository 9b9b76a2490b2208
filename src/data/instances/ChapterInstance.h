#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/records/ChapterData.h"

namespace Code::Data::GameplayData {

// One chapter at run time: its number, name and stage ids.
class ChapterInstance {
public:
    ChapterInstance() = default;
    explicit ChapterInstance(const ChapterData& row);

    int32_t id = 0;
    int32_t progress = 0;
    std::string name;
    std::vector<int32_t> stages;
};

}  // namespace Code::Data::GameplayData
