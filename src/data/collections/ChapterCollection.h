#pragma once

#include <string>
#include <vector>

#include "src/data/json/RecordReader.h"
#include "src/data/records/ChapterData.h"

namespace Code::Data::GameplayData {

// Every chapter row.
class ChapterCollection {
public:
    static constexpr const char* Path = "Data/SO/DataCollection/ChapterCollection";

    // Loads the data asset at path; throws engine::AssetError naming the path when it is
    // missing or a row does not read.
    static ChapterCollection Load(const std::string& path = Path);
    // Reads a document; source names it in errors.
    static ChapterCollection FromJson(const Json& document, const std::string& source);

    std::vector<ChapterData> chaptersSourceData;
};

}  // namespace Code::Data::GameplayData
